"""CalculiX's neo-Hooke cantilever beamnh run by KVpp with TRELOAR, against the displacements
of its reference results, and restarted (the run and its checks: poutre_beamnh.py).

TRELOAR gets C = C10 and K = 2/D1; its volumetric energy K J (ln J)^2 / 2 differs from
CalculiX's (J - 1)^2 / D1 at the fourth order in J - 1, its pressure at the third, far below
the tolerances here. Its homogeneous uniaxial state gives the end displacement 1.41248 and
the lateral one -0.0741."""
import poutre_beamnh as pb


def materiau(c10, d1):
    return "  GOMME TRELOAR\n    %r %r\n" % (2.0 / d1, c10)


if __name__ == "__main__":
    pb.main(pb.Loi("ccx_beamnh", materiau, pb.pression_ln))
