"""The scenes on the icons of the 25 quests."""
