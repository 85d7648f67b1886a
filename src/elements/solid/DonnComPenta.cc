#include "elements/solid/DonnComPenta.h"

#include "enums/Enum_type_pt_integ.h"
#include "frame/Verif.h"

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
  Partage(Arete_tri, n.nbneAtri * dim, residus_externeA, raideurs_externeA);
  Partage(Arete_rec, n.nbneArec * dim, residus_externeA, raideurs_externeA);
  Partage(Face_triangulaire, n.nbneStri * dim, residus_externeS, raideurs_externeS);
  Partage(Face_quadrangulaire, n.nbneSrec * dim, residus_externeS, raideurs_externeS);
}

UneFois::~UneFois() { Libere_donnees(); }

int& DrapeauxFaces::operator()(int i)
{
  KV_VERIF(i >= 1 && i <= nb, "\n erreur, drapeau de la face " << i << " hors des " << nb
                                  << " faces dimensionnees \n DrapeauxFaces::operator()(int i)\n");
  return v[i - 1];
}

void DrapeauxFaces::Dimensionne(int n)
{
  if (n > nb_max) n = nb_max;
  for (int i = nb; i < n; i++) v[i] = 0;
  if (n > nb) nb = n;
}

void DrapeauxFaces::Vide() { nb = 0; }

void UneFois::Dimensionne_faces(int nb)
{
  CalSMsurf_t.Dimensionne(nb);
  CalSMsurf_tdt.Dimensionne(nb);
  CalSMRsurf.Dimensionne(nb);
}

void UneFois::Libere_donnees()
{
  delete doCoMemb;
  doCoMemb = nullptr;
  CalResPrem_t = CalResPrem_tdt = CalimpPrem = dualSortPenta = 0;
  CalSMlin_t = CalSMlin_tdt = CalSMRlin = 0;
  CalSMsurf_t.Vide();
  CalSMsurf_tdt.Vide();
  CalSMRsurf.Vide();
  CalSMvol_t = CalSMvol_tdt = 0;
  CalDynamique = CalPt_0_t_tdt = 0;
  nbelem_in_Prog = 0;
}

}  // namespace penta
