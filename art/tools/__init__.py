"""The machinery behind art/render."""
