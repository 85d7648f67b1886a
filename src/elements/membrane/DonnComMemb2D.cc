/*
 * Builds and frees the one record of buffers, layouts and work tensors that the elements of a kind
 * share. The first attached element has it made in ElemMemb2D::Init_commun, later ones only link
 * to it, and it goes when the count of instances falls to zero or at program end. Because results
 * are written into common storage, a caller must use or copy a residual or stiffness before
 * another element of the kind computes its own.
 */
#include "elements/membrane/DonnComMemb2D.h"

#include "enums/Enum_ddl.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace memb2d {

namespace {

// Stress layout: nbComp components per node, SIG11 SIG22 SIG12 for 3, SIG11..SIG13 for 6.
DdlElement Disposition_contraintes(int nbne, int nbComp)
{
  DdlElement tab(nbne, nbComp);
  // The offsets depend on the order of the Enum_ddl values: with 3 components, l = 3 gives SIG11 +
  // 3, whereas the 6-component layout takes SIG11 + 2 there.
  static const int decalage3[] = {0, 1, 3};
  for (int k = 1; k <= nbne; k++)
    for (int l = 1; l <= nbComp; l++)
      tab.Change_Enum(k, l, Enum_ddl(SIG11 + (nbComp == 3 ? decalage3[l - 1] : l - 1)));
  return tab;
}

// One new vector and one new square matrix of size taille shared by every entry.
void Partage(int taille, Tableau<Vecteur*>& res, Tableau<Mat_pleine*>& raid)
{
  // Both tables must already have their final, non-zero size, since their entries are the only
  // owners of the two new objects.
  Vecteur* v = new Vecteur(taille);
  Mat_pleine* m = new Mat_pleine(taille, taille);
  for (int i = 1; i <= res.Taille(); i++) res(i) = v;
  for (int i = 1; i <= raid.Taille(); i++) raid(i) = m;
}

// Deletes every distinct object of the table once.
template <class T>
void Libere_partages(Tableau<T*>& tab)
{
  for (int i = 1; i <= tab.Taille(); i++) {
    T* p = tab(i);
    if (p == nullptr) continue;
    // Starting at j = i clears this entry and its later duplicates before the delete, so three
    // edges sharing one vector cause a single delete.
    for (int j = i; j <= tab.Taille(); j++)
      if (tab(j) == p) tab(j) = nullptr;
    delete p;
  }
}

}  // namespace

UneFois::~UneFois()
{
  // ElemMemb2D::Destruction also runs this destructor explicitly before rebuilding the flags in
  // place; a null pointer is then harmless.
  delete don_com;
  don_com = nullptr;
}

DonnCom::DonnCom(const NombresConstruire& n, std::unique_ptr<ElemGeomC0> princ, std::unique_ptr<ElemGeomC0> erreur,
                 std::unique_ptr<ElemGeomC0> masse, std::unique_ptr<ElemGeomC0> surf, ElemGeomC0* hourg,
                 std::unique_ptr<Met_abstraite> met, const DdlElement& positions, int nbComp, int dimTens,
                 int nbAretes, int dimNoeud)
  : geom_princ(std::move(princ)),
    ddl_positions(positions),
    metrique(std::move(met)),
    geom_surf(std::move(surf)),
    geom_arete(n.nbi_arete, n.nbne_arete, PTI_GAUSS),
    ddl_contraintes(Disposition_contraintes(n.nbne, nbComp)),
    ddl_sig11(n.nbne, DdlNoeudElement(SIG11)),
    resid_contraintes(nbComp, nullptr),
    raid_contraintes(n.nbne, n.nbne),
    geom_erreur(std::move(erreur)),
    residu_com(positions.NbDdl()),
    raideur_com(positions.NbDdl(), positions.NbDdl()),
    resids_noeuds(n.nbne, nullptr),
    raids_noeuds(n.nbne, nullptr),
    resids_aretes(nbAretes, nullptr),
    raids_aretes(nbAretes, nullptr),
    resids_surf(1, nullptr),
    raids_surf(1, nullptr),
    masse_com(1, positions.NbDdl()),
    geom_masse(std::move(masse)),
    geom_hourg(hourg)
{
  const int nddl = positions.NbDdl();
  // Unlike the load buffers, these vectors are distinct, one per stress component, so the
  // destructor deletes them one by one.
  for (int i = 1; i <= nbComp; i++) resid_contraintes(i) = new Vecteur(n.nbne);
  Partage(dimNoeud, resids_noeuds, raids_noeuds);
  // An edge of 2 nodes with dimNoeud = 3 gives a vector of 6 and a 6 x 6 matrix.
  Partage(n.nbne_arete * dimNoeud, resids_aretes, raids_aretes);
  Partage(nddl, resids_surf, raids_surf);
  var_epsBB.Change_taille(nddl);
  var_sigHH.Change_taille(nddl);
  for (int i = 1; i <= nddl; i++) {
    var_epsBB(i) = NevezTenseurBB(dimTens);
    var_sigHH(i) = NevezTenseurHH(dimTens);
  }
  var2_epsBB.Change_taille(n.nbi);
  // One set per integration point, because later implicit loops reuse the values: 9 ddl means 81
  // tensors at each point.
  for (int ni = 1; ni <= n.nbi; ni++) {
    Tableau2<TenseurBB*>& t = var2_epsBB(ni);
    t.Change_taille(nddl, nddl);
    for (int i = 1; i <= nddl; i++)
      for (int j = 1; j <= nddl; j++) t(i, j) = NevezTenseurBB(dimTens);
  }
}

DonnCom::~DonnCom()
{
  for (int ni = 1; ni <= var2_epsBB.Taille(); ni++) {
    Tableau2<TenseurBB*>& t = var2_epsBB(ni);
    for (int i = 1; i <= t.Taille1(); i++)
      for (int j = 1; j <= t.Taille2(); j++) delete t(i, j);
  }
  for (int i = 1; i <= var_epsBB.Taille(); i++) delete var_epsBB(i);
  for (int i = 1; i <= var_sigHH.Taille(); i++) delete var_sigHH(i);
  for (int i = 1; i <= resid_contraintes.Taille(); i++) delete resid_contraintes(i);
  // These tables repeat one pointer, so a plain delete loop would free it several times.
  Libere_partages(resids_noeuds);
  Libere_partages(raids_noeuds);
  Libere_partages(resids_aretes);
  Libere_partages(raids_aretes);
  Libere_partages(resids_surf);
  Libere_partages(raids_surf);
  delete geom_hourg;
}

}  // namespace memb2d
