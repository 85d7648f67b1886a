"""The two pressed blocks of contact_blocs with penalty contact, 4 steps asked for and every
increment saved, converged to 1e-9 of the reaction, then restarted at increment 2 on a copy
of the files: the restarted run goes through the increments of the uninterrupted run after
increment 2, with the same steps, ends with the same result files, digit for digit, and the
contact part and the energies of the records it writes are those of the uninterrupted run.
Then with 3 iterations allowed: the step control reduces the step at each increment, and a
restart at increment 3 goes on with the reduced step, the same increments and steps, and
ends digit for digit as the uninterrupted run."""
import contact_blocs

if __name__ == "__main__":
    contact_blocs.main(("reprise", "reprise_pas_reduit"))
