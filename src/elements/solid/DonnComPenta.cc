#include "elements/solid/DonnComPenta.h"

#include "enums/Enum_ddl.h"
#include "enums/Enum_type_pt_integ.h"
#include "enums/Enum_variable_metrique.h"
#include "frame/Verif.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace penta {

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

// The 24 quantities the metric is built with; each computation adds its own.
Tableau<Enum_variable_metrique> Variables_de_base()
{
  const Enum_variable_metrique v[] = {iM0,          iMt,          iMtdt,        igiB_0,         igiB_t,
                                      igiB_tdt,     igiH_0,       igiH_t,       igiH_tdt,       igijBB_0,
                                      igijBB_t,     igijBB_tdt,   igijHH_0,     igijHH_t,       igijHH_tdt,
                                      id_gijBB_tdt, id_giH_tdt,   id_gijHH_tdt, idMtdt,         id_jacobien_tdt,
                                      id2_gijBB_tdt, igradVBB_tdt, iVtdt,       idVtdt};
  const int n = static_cast<int>(sizeof(v) / sizeof(v[0]));
  Tableau<Enum_variable_metrique> tab(n);
  for (int i = 1; i <= n; i++) tab(i) = v[i - 1];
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

// Entries of the table for which choix(i) is true point to one new vector and matrix of
// size taille (nothing is created when none is chosen).
template <class F>
void Groupe_partage(F choix, int taille, Tableau<Vecteur*>& res, Tableau<Mat_pleine*>& raid)
{
  Vecteur* v = nullptr;
  Mat_pleine* m = nullptr;
  for (int i = 1; i <= res.Taille(); i++) {
    if (!choix(i)) continue;
    if (v == nullptr) {
      v = new Vecteur(taille);
      m = new Mat_pleine(taille, taille);
    }
    res(i) = v;
    raid(i) = m;
  }
}

// Deletes every distinct object of the tables once.
void Libere_table(Tableau<Vecteur*>& res, Tableau<Mat_pleine*>& raid)
{
  for (int i = 1; i <= res.Taille(); i++) {
    Vecteur* v = res(i);
    if (v == nullptr) continue;
    for (int j = i; j <= res.Taille(); j++)
      if (res(j) == v) res(j) = nullptr;
    delete v;
  }
  for (int i = 1; i <= raid.Taille(); i++) {
    Mat_pleine* m = raid(i);
    if (m == nullptr) continue;
    for (int j = i; j <= raid.Taille(); j++)
      if (raid(j) == m) raid(j) = nullptr;
    delete m;
  }
}

}  // namespace

DonnComPenta::DonnComPenta(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse, ElemGeomC0* hourglass,
                           const NombresConstruire& n, int dim)
  : elemGeom(main),
    tab_ddl(Disposition_positions(n.nbne, dim)),
    tab_ddlErr(Disposition_contraintes(n.nbne)),
    tab_Err1Sig11(n.nbne, DdlNoeudElement(SIG11)),
    met(dim, 3, tab_ddl, Variables_de_base(), n.nbne, 0),
    faceQuad(n.nbiSrec, n.nbneSrec, 0),
    faceTria(n.nbiStri, n.nbneStri),
    areteRec(n.nbiArec, n.nbneArec, PTI_GAUSS),
    areteTri(n.nbiAtri, n.nbneAtri, PTI_GAUSS),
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
  residus_externeA.Change_taille(elemGeom->NbSe(), nullptr);
  raideurs_externeA.Change_taille(elemGeom->NbSe(), nullptr);
  Groupe_partage([](int i) { return !Arete_rec(i); }, n.nbneAtri * dim, residus_externeA, raideurs_externeA);
  Groupe_partage(Arete_rec, n.nbneArec * dim, residus_externeA, raideurs_externeA);
  residus_externeS.Change_taille(elemGeom->NbFe(), nullptr);
  raideurs_externeS.Change_taille(elemGeom->NbFe(), nullptr);
  Groupe_partage(Face_triangulaire, n.nbneStri * dim, residus_externeS, raideurs_externeS);
  Groupe_partage([](int i) { return !Face_triangulaire(i); }, n.nbneSrec * dim, residus_externeS,
                 raideurs_externeS);
  d_epsBB.Change_taille(nddl);
  d_sigHH.Change_taille(nddl);
  for (int i = 1; i <= nddl; i++) {
    d_epsBB(i) = NevezTenseurBB(3);
    d_sigHH(i) = NevezTenseurHH(3);
  }
  d2_epsBB.Change_taille(n.nbi);
  for (int ni = 1; ni <= n.nbi; ni++) {
    Tableau2<TenseurBB*>& t = d2_epsBB(ni);
    t.Change_taille(nddl, nddl);
    for (int i = 1; i <= nddl; i++)
      for (int j = 1; j <= nddl; j++) t(i, j) = NevezTenseurBB(3);
  }
}

DonnComPenta::~DonnComPenta()
{
  for (int i = 1; i <= resErr.Taille(); i++) delete resErr(i);
  if (residus_externeN.Taille() > 0) delete residus_externeN(1);
  if (raideurs_externeN.Taille() > 0) delete raideurs_externeN(1);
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
