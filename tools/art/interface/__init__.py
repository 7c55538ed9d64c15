"""Drawing code shared by the families of the interface."""
