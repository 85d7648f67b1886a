#include "elements/solid/DonnComPenta.h"

#include "enums/Enum_type_pt_integ.h"

namespace penta {

namespace {

bool Arete_tri(int num) { return !Arete_rec(num); }
bool Face_quadrangulaire(int num) { return !Face_triangulaire(num); }

}  // namespace

DonnComPenta::DonnComPenta(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse, ElemGeomC0* hourglass,
                           const NombresConstruire& n, int dim)
  : DonnComSolide(main, erreur, masse, hourglass, n.nbne, dim, true),
    faceQuad(n.nbiSrec, n.nbneSrec, 0),
    faceTria(n.nbiStri, n.nbneStri),
    areteRec(n.nbiArec, n.nbneArec, PTI_GAUSS),
    areteTri(n.nbiAtri, n.nbneAtri, PTI_GAUSS)
{
  // edges: the tri edges share one vector and matrix, the rec edges another; faces: the
  // triangles one, the quadrangles another
  Frontieres(false, Arete_tri, areteTri, dim);
  Frontieres(false, Arete_rec, areteRec, dim);
  Frontieres(true, Face_triangulaire, faceTria, dim);
  Frontieres(true, Face_quadrangulaire, faceQuad, dim);
}

}  // namespace penta
