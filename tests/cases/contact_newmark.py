"""The two pressed blocks of contact_blocs with penalty contact as a Newmark calculation,
Rayleigh damping C = nu M (damping ratio 0.1 of the first axial mode), the load ramped
over 50 periods and held 10 more: the end state is the static one within 1 %."""
import contact_blocs

if __name__ == "__main__":
    contact_blocs.main(("newmark",))
