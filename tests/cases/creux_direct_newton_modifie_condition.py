"""Modified Newton with the sparse Cholesky as in creux_direct_newton_modifie, on the block
held by its linear condition: as many factorisations as increments, the answer of full
Newton."""
import creux_direct_newton_modifie

if __name__ == "__main__":
    creux_direct_newton_modifie.main(condition=True)
