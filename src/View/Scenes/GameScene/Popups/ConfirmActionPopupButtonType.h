/*
 * Names the answers that a confirmation popup can offer as buttons.
 */
#pragma once

enum class ConfirmActionPopupButtonType { Cancel, ResetTurn, Abandon, StartGame, OK, Next, DeleteAccount, Play, Quit };
