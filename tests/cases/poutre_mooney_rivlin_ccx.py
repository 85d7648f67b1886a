"""CalculiX's neo-Hooke cantilever beamnh run by KVpp with MOONEY_RIVLIN_3D, against the
displacements of its reference results, and restarted (the run and its checks:
poutre_beamnh.py).

MOONEY_RIVLIN_3D gets C10 = 1.92505, C01 = 0 (a neo-Hookean material) and the volumetric
potential of type 4, K (V - 1)^2 / 2 with K = 2/D1: the same potential as CalculiX's,
C10 (I1bar - 3) + (J - 1)^2 / D1. Its homogeneous uniaxial state gives the end displacement
1.41248, within 0.5% of CalculiX's 1.41544."""
import poutre_beamnh as pb


def materiau(c10, d1):
    return "  GOMME MOONEY_RIVLIN_3D\n    C01= 0. C10= %r K= %r type_potvol_ 4\n" % (c10, 2.0 / d1)


if __name__ == "__main__":
    pb.main(pb.Loi("ccx_beamnh_mooney", materiau, pb.pression_quadratique))
