"""The two pressed blocks of contact_blocs with penalty contact, 4 increments saved, then
restarted at increment 2 on a copy of the files: the restarted run computes increments 3
and 4 only and ends with the same result files, digit for digit."""
import contact_blocs

if __name__ == "__main__":
    contact_blocs.main(("reprise",))
