#include "elements/solid/DonnComHexa.h"

#include "enums/Enum_type_pt_integ.h"

namespace hexa {

DonnComHexa::DonnComHexa(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse, ElemGeomC0* hourglass,
                         const NombresConstruire& n, int dim)
  : DonnComSolide(main, erreur, masse, hourglass, n.nbne, dim, false),
    faceQuad(n.nbiS, n.nbneS, 0),
    arete(n.nbiA, n.nbneA, PTI_GAUSS)
{
  Partage(nullptr, n.nbneA * dim, residus_externeA, raideurs_externeA);
  Partage(nullptr, n.nbneS * dim, residus_externeS, raideurs_externeS);
}

UneFois::~UneFois() { Libere_donnees(); }

void UneFois::Libere_donnees()
{
  delete doCoMemb;
  doCoMemb = nullptr;
  CalResPrem_t = CalResPrem_tdt = CalimpPrem = dualSortHexa = 0;
  CalSMlin_t = CalSMlin_tdt = CalSMRlin = 0;
  CalSMsurf_t = CalSMsurf_tdt = CalSMRsurf = 0;
  CalSMvol_t = CalSMvol_tdt = 0;
  CalDynamique = CalPt_0_t_tdt = 0;
  nbelem_in_Prog = 0;
}

}  // namespace hexa
