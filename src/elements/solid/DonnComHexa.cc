#include "elements/solid/DonnComHexa.h"

#include "enums/Enum_ddl.h"
#include "enums/Enum_type_pt_integ.h"
#include "enums/Enum_variable_metrique.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace hexa {

namespace {

// Position layout: every node carries X1..Xdim.
DdlElement Disposition_positions(int nbne, int dim)
{
  DdlElement tab(nbne, dim);
  for (int j = 1; j <= nbne; j++)
    for (int i = 1; i <= dim; i++) tab.Change_Enum(j, i, Enum_ddl(X1 + i - 1));
  return tab;
}

// Stress layout: every node carries SIG11..SIG13 (six components).
DdlElement Disposition_contraintes(int nbne)
{
  DdlElement tab(nbne, 6);
  for (int k = 1; k <= nbne; k++)
    for (int l = 1; l <= 6; l++) tab.Change_Enum(k, l, Enum_ddl(SIG11 + l - 1));
  return tab;
}

// The fifteen quantities the metric is built with; each computation adds its own.
Tableau<Enum_variable_metrique> Variables_de_base()
{
  const Enum_variable_metrique v[] = {iM0,      iMt,       iMtdt,      igiB_0,     igiB_t,
                                      igiB_tdt, igiH_0,    igiH_t,     igiH_tdt,   igijBB_0,
                                      igijBB_t, igijBB_tdt, igijHH_0,  igijHH_t,   igijHH_tdt};
  Tableau<Enum_variable_metrique> tab(15);
  for (int i = 1; i <= 15; i++) tab(i) = v[i - 1];
  return tab;
}

// n entries all pointing to one new vector of size taille and one square matrix of that size.
void Table_partagee(int n, int taille, Tableau<Vecteur*>& res, Tableau<Mat_pleine*>& raid)
{
  res.Change_taille(n);
  raid.Change_taille(n);
  if (n == 0) return;
  Vecteur* v = new Vecteur(taille);
  Mat_pleine* m = new Mat_pleine(taille, taille);
  for (int i = 1; i <= n; i++) {
    res(i) = v;
    raid(i) = m;
  }
}

void Libere_table(Tableau<Vecteur*>& res, Tableau<Mat_pleine*>& raid)
{
  if (res.Taille() > 0) delete res(1);
  if (raid.Taille() > 0) delete raid(1);
  for (int i = 1; i <= res.Taille(); i++) res(i) = nullptr;
  for (int i = 1; i <= raid.Taille(); i++) raid(i) = nullptr;
}

}  // namespace

DonnComHexa::DonnComHexa(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse, ElemGeomC0* hourglass,
                         const NombresConstruire& n, int dim)
  : elemGeom(main),
    tab_ddl(Disposition_positions(n.nbne, dim)),
    tab_ddlErr(Disposition_contraintes(n.nbne)),
    tab_Err1Sig11(n.nbne, DdlNoeudElement(SIG11)),
    met(dim, 3, tab_ddl, Variables_de_base(), n.nbne, 0),
    faceQuad(n.nbiS, n.nbneS, 0),
    arete(n.nbiA, n.nbneA, PTI_GAUSS),
    resErr(6),
    raidErr(n.nbne, n.nbne),
    elemGeomEr(erreur),
    residu_interne(n.nbne * dim),
    raideur_interne(n.nbne * dim, n.nbne * dim),
    matrice_masse(1, n.nbne * dim),
    elemGeomMas(masse),
    elemGeomHourglass(hourglass)
{
  const int nddl = n.nbne * dim;
  for (int i = 1; i <= 6; i++) resErr(i) = new Vecteur(n.nbne);
  Table_partagee(n.nbne, dim, residus_externeN, raideurs_externeN);
  Table_partagee(elemGeom->NbSe(), n.nbneA * dim, residus_externeA, raideurs_externeA);
  Table_partagee(elemGeom->NbFe(), n.nbneS * dim, residus_externeS, raideurs_externeS);
  d_epsBB.Change_taille(nddl);
  d_sigHH.Change_taille(nddl);
  for (int i = 1; i <= nddl; i++) {
    d_epsBB(i) = NevezTenseurBB(3);
    d_sigHH(i) = NevezTenseurHH(3);
  }
}

void DonnComHexa::Dimensionne_d2_epsBB()
{
  const int nbi = elemGeom->Nbi();
  if (d2_epsBB.Taille() == nbi) return;
  const int nddl = tab_ddl.NbDdl();
  d2_epsBB.Change_taille(nbi);
  for (int ni = 1; ni <= nbi; ni++) {
    Tableau2<TenseurBB*>& t = d2_epsBB(ni);
    t.Change_taille(nddl, nddl);
    for (int i = 1; i <= nddl; i++)
      for (int j = 1; j <= nddl; j++) t(i, j) = NevezTenseurBB(3);
  }
}

DonnComHexa::~DonnComHexa()
{
  for (int i = 1; i <= resErr.Taille(); i++) delete resErr(i);
  Libere_table(residus_externeN, raideurs_externeN);
  Libere_table(residus_externeA, raideurs_externeA);
  Libere_table(residus_externeS, raideurs_externeS);
  for (int i = 1; i <= d_epsBB.Taille(); i++) delete d_epsBB(i);
  for (int i = 1; i <= d_sigHH.Taille(); i++) delete d_sigHH(i);
  for (int ni = 1; ni <= d2_epsBB.Taille(); ni++) {
    Tableau2<TenseurBB*>& t = d2_epsBB(ni);
    for (int i = 1; i <= t.Taille1(); i++)
      for (int j = 1; j <= t.Taille2(); j++) delete t(i, j);
  }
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
