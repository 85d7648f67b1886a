/*
 * Builds, shares out and releases the data that the elements of one volume kind hold in common.
 * The base constructor allocates what does not depend on the boundary forms and leaves the edge
 * and face entries null; the family's constructor then calls Frontieres, which gives out reference
 * elements and, through Partage, load storage. Several entries may point to one object, so the
 * load tables are freed by distinct pointer. UneFois owns the finished record and clears its flags
 * and count together with it.
 */
#include "elements/solid/DonnComSolide.h"

#include "enums/Enum_ddl.h"
#include "enums/Enum_variable_metrique.h"
#include "frame/Verif.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace solide {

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

// The quantities the metric is built with: fifteen base ones, then (avec_implicite) the
// variations, the velocities and the second variations of the implicit computation; each
// computation adds its own.
Tableau<Enum_variable_metrique> Variables_de_base(bool avec_implicite)
{
  const Enum_variable_metrique v[] = {iM0,          iMt,          iMtdt,        igiB_0,         igiB_t,
                                      igiB_tdt,     igiH_0,       igiH_t,       igiH_tdt,       igijBB_0,
                                      igijBB_t,     igijBB_tdt,   igijHH_0,     igijHH_t,       igijHH_tdt,
                                      id_gijBB_tdt, id_giH_tdt,   id_gijHH_tdt, idMtdt,         id_jacobien_tdt,
                                      id2_gijBB_tdt, igradVBB_tdt, iVtdt,       idVtdt};
  // The base quantities must stay the first 15 entries: without the implicit part the table is cut
  // there, with it all 24 are copied.
  const int n = avec_implicite ? static_cast<int>(sizeof(v) / sizeof(v[0])) : 15;
  Tableau<Enum_variable_metrique> tab(n);
  for (int i = 1; i <= n; i++) tab(i) = v[i - 1];
  return tab;
}

// Deletes every distinct object of the table once.
template <class T>
void Libere_partages(Tableau<T*>& tab)
{
  for (int i = 1; i <= tab.Taille(); i++) {
    T* p = tab(i);
    if (p == nullptr) continue;
    // Nulls this entry and every later one equal to p before the delete, so no object is freed
    // twice: a, b, a becomes null, b, null.
    for (int j = i; j <= tab.Taille(); j++)
      if (tab(j) == p) tab(j) = nullptr;
    delete p;
  }
}

void Libere_table(Tableau<Vecteur*>& res, Tableau<Mat_pleine*>& raid)
{
  Libere_partages(res);
  Libere_partages(raid);
}

}  // namespace

// met is built from tab_ddl, which must therefore stay declared before it. main cannot be null,
// since the body reads its edge and face counts.
DonnComSolide::DonnComSolide(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse, ElemGeomC0* hourglass,
                             int nbne, int dim, bool avec_implicite)
  : elemGeom(main),
    tab_ddl(Disposition_positions(nbne, dim)),
    tab_ddlErr(Disposition_contraintes(nbne)),
    tab_Err1Sig11(nbne, DdlNoeudElement(SIG11)),
    met(dim, 3, tab_ddl, Variables_de_base(avec_implicite), nbne, 0),
    resErr(6),
    raidErr(nbne, nbne),
    elemGeomEr(erreur),
    residu_interne(nbne * dim),
    raideur_interne(nbne * dim, nbne * dim),
    matrice_masse(1, nbne * dim),
    elemGeomMas(masse),
    elemGeomHourglass(hourglass)
{
  const int nddl = nbne * dim;
  for (int i = 1; i <= 6; i++) resErr(i) = new Vecteur(nbne);
  residus_externeN.Change_taille(nbne, nullptr);
  raideurs_externeN.Change_taille(nbne, nullptr);
  Partage(nullptr, dim, residus_externeN, raideurs_externeN);
  residus_externeA.Change_taille(elemGeom->NbSe(), nullptr);
  raideurs_externeA.Change_taille(elemGeom->NbSe(), nullptr);
  residus_externeS.Change_taille(elemGeom->NbFe(), nullptr);
  raideurs_externeS.Change_taille(elemGeom->NbFe(), nullptr);
  geomFaces.Change_taille(elemGeom->NbFe(), nullptr);
  geomAretes.Change_taille(elemGeom->NbSe(), nullptr);
  d_epsBB.Change_taille(nddl);
  d_sigHH.Change_taille(nddl);
  // One tensor per degree of freedom, so 8 nodes in dimension 3 give 24 of each.
  for (int i = 1; i <= nddl; i++) {
    d_epsBB(i) = NevezTenseurBB(3);
    d_sigHH(i) = NevezTenseurHH(3);
  }
}

// res and raid must have the same length. Successive calls on the same tables need disjoint
// selections, because overwriting an entry could lose the last pointer to its vector and matrix.
void DonnComSolide::Partage(bool (*choix)(int), int taille, Tableau<Vecteur*>& res, Tableau<Mat_pleine*>& raid)
{
  Vecteur* v = nullptr;
  Mat_pleine* m = nullptr;
  for (int i = 1; i <= res.Taille(); i++) {
    if (choix != nullptr && !choix(i)) continue;
    // Created at the first chosen number, then reused: for the wedge's triangles, face 1 allocates
    // and face 4 takes the same pair.
    if (v == nullptr) {
      v = new Vecteur(taille);
      m = new Mat_pleine(taille, taille);
    }
    res(i) = v;
    raid(i) = m;
  }
}

// Keeps the address of g, which must live as long as the record. A face of 4 nodes in dimension 3
// gets a vector of 12 and a 12 x 12 matrix.
void DonnComSolide::Frontieres(bool face, bool (*choix)(int), const ElemGeomC0& g, int dim)
{
  Tableau<const ElemGeomC0*>& geoms = face ? geomFaces : geomAretes;
  for (int i = 1; i <= geoms.Taille(); i++)
    if (choix == nullptr || choix(i)) geoms(i) = &g;
  if (face)
    Partage(choix, g.Nbne() * dim, residus_externeS, raideurs_externeS);
  else
    Partage(choix, g.Nbne() * dim, residus_externeA, raideurs_externeA);
}

void DonnComSolide::Dimensionne_d2_epsBB()
{
  const int nbi = elemGeom->Nbi();
  // The table's length serves as the "already sized" mark. With 24 degrees of freedom, each point
  // costs 576 tensors.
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

// The tensors and smoothing vectors each have a single entry, so they are deleted directly.
// d2_epsBB is empty if it was never sized, and its loop then does nothing.
DonnComSolide::~DonnComSolide()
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

int& DrapeauxFaces::operator()(int i)
{
  KV_VERIF(i >= 1 && i <= nb, "\n erreur, drapeau de la face " << i << " hors des " << nb
                                  << " faces dimensionnees \n DrapeauxFaces::operator()(int i)\n");
  return v[i - 1];
}

void DrapeauxFaces::Dimensionne(int n)
{
  if (n > nb_max) n = nb_max;
  // Clears only the added entries, so flags already raised survive: going from 4 to 6 resets v[4]
  // and v[5].
  for (int i = nb; i < n; i++) v[i] = 0;
  if (n > nb) nb = n;
}

// Old values stay in v, but are unreachable and are zeroed again when Dimensionne grows the table.
void DrapeauxFaces::Vide() { nb = 0; }

UneFois::~UneFois() { Libere_donnees(); }

void UneFois::Dimensionne_faces(int nb)
{
  CalSMsurf_t.Dimensionne(nb);
  CalSMsurf_tdt.Dimensionne(nb);
  CalSMRsurf.Dimensionne(nb);
}

void UneFois::Libere_donnees()
{
  delete doCoMemb;
  // Lets the function run again harmlessly, as happens when the destructor follows an explicit
  // release.
  doCoMemb = nullptr;
  CalResPrem_t = CalResPrem_tdt = CalimpPrem = dualSort = 0;
  CalSMlin_t = CalSMlin_tdt = CalSMRlin = 0;
  CalSMsurf_t.Vide();
  CalSMsurf_tdt.Vide();
  CalSMRsurf.Vide();
  CalSMvol_t = CalSMvol_tdt = 0;
  CalDynamique = CalPt_0_t_tdt = 0;
  nbelem_in_Prog = 0;
}

}  // namespace solide
