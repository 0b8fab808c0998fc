/*
 * Checks that the pool hands a released element back once and by its exact type, and what a flush
 * does to elements inside and outside it.
 */
#include "Support/App/TestScene.h"

#include <gtest/gtest.h>

namespace {

class Token : public UIView {};

class ElementPool : public testing::Test, public TestScene {};

TEST_F(ElementPool, GivesEachReleasedElementBackOnceAndOnlyAsItsOwnType) {
    auto* stranger = UIObject::Create<Token>(window, "Stranger");
    Pool::Release(stranger);
    Pool::Release(stranger);
    EXPECT_FALSE(stranger->isActive());

    EXPECT_NE(Pool::Take<UIView>(), stranger);
    EXPECT_EQ(Pool::Take<Token>(), stranger);
    // The double release pooled one entry, so the pool is empty now and makes a new element named
    // after its type.
    EXPECT_EQ(Pool::Take<Token>()->node().name, "Token");
}

TEST_F(ElementPool, AFlushDestroysWhatIsPooledAndStillTakesBackWhatWasOut) {
    const Ref<Token> pooled = Pool::Take<Token>();
    const Ref<Token> inFlight = Pool::Take<Token>();
    Pool::Release(pooled);
    Pool::Flush();

    Pool::Release(inFlight);
    // This element was flushed; releasing it again, before or after the frame, must not bring it
    // back.
    Pool::Release(pooled);
    RunFrame();
    Pool::Release(pooled);

    EXPECT_FALSE(pooled);
    EXPECT_EQ(Pool::Take<Token>(), inFlight.get());
}

} // namespace
