"""The two pressed blocks of contact_blocs held by linear conditions (CONTACT_TYPE 1): the
displacements of the monolithic block exactly (1e-9 of the top's), both runs converged to
PRECISION 1e-10."""
import contact_blocs

if __name__ == "__main__":
    contact_blocs.main(("conditions",))
