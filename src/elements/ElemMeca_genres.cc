/*
 * Gathers the steps that element kinds have in common: counting instances, creating strain
 * computers and point records, completing and checking nodal positions, attaching a law, and
 * committing or rolling back point states. The caller passes in what belongs to its kind, such as
 * the counter or the work matrices, while the per-point save arrays are members of the element.
 * Dimensionne_points sizes these arrays with null entries, Associe_loi fills them, and the two
 * Points_ functions walk them. Cree_deformations and Dimensionne_points must therefore come before
 * a mechanical law is attached, because Associe_loi uses the main strain computer and indexes the
 * arrays up to nbi.
 */
#include <algorithm>
#include <iostream>
#include <sstream>

#include "elements/ElemMeca.h"
#include "points/LesPtIntegMecaInterne.h"
#include "points/PtIntegMecaInterne.h"
#include "enums/Enum_categorie_loi_comp.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "reference_elements/ElemGeomC0.h"
#include "nodes/Ddl.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"

// ---------------------------------------------------------------------------------------
// Instance count of a kind
// ---------------------------------------------------------------------------------------

bool ElemMeca::Prototype_du_genre(int& nb)
{
  // True goes to the call that finds the counter at zero. Once Quitte_du_genre has brought it back
  // to zero, the next call gets true again.
  if (nb != 0) return false;
  nb = 1;
  return true;
}

// With garde set, a copy is refused while one instance is counted: nb = 1 stops the run, nb = 2
// becomes 3. Without it, nb = 1 simply becomes 2. The counter changes only after both checks have
// passed.
void ElemMeca::Copie_du_genre(int& nb, bool garde, bool source_avec_donnees, const char* nom)
{
  if (garde && nb == 1)
    KV_ARRET("\n **** erreur pour l'element " << nom << ", le constructeur de copie ne doit pas etre utilise"
                                              << " pour le premier element !! " << std::endl);
  KV_VERIF(source_avec_donnees, "\n **** erreur pour l'element " << nom << ", copie d'un element sans donnees"
                                                                 << " communes !! " << std::endl);
  nb++;
}

// Tells the caller whether the count has reached zero: from 2 it leaves 1 and returns false, from
// 1 it leaves 0 and returns true. The test keeps the count from going negative.
bool ElemMeca::Quitte_du_genre(int& nb)
{
  if (nb > 0) nb--;
  return nb == 0;
}

// ---------------------------------------------------------------------------------------
// Strain computers and point records
// ---------------------------------------------------------------------------------------

void ElemMeca::Cree_deformations(Met_abstraite& met, ElemGeomC0& geom, ElemGeomC0& geomErr, ElemGeomC0& geomMasse)
{
  // The three computers work on the same metric and nodes; they differ only in the shape functions
  // and derivatives, which are tabulated at the points of their own geometric element.
  deformation = new Deformation(met, Tab_noeud(), geom.TaDphi(), geom.TaPhi(), DEFORMATION_STANDART);
  deformation_erreur = new Deformation(met, Tab_noeud(), geomErr.TaDphi(), geomErr.TaPhi(), DEFORMATION_STANDART);
  deformation_masse =
      new Deformation(met, Tab_noeud(), geomMasse.TaDphi(), geomMasse.TaPhi(), DEFORMATION_STANDART);
}

void ElemMeca::Dimensionne_points(LesPtIntegMecaInterne& pts, int nbi, int dimtens)
{
  pts.Change_taille_PtIntegMeca(nbi, dimtens);
  for (int i = 1; i <= nbi; i++) {
    PtIntegMecaInterne& p = pts(i);
    p.Change_Nb_mail(Num_maillage());
    p.Change_Nb_ele(Num_elt());
    p.Change_Nb_pti(i);
  }
  tab_save_loi.Change_taille(nbi);
  tab_save_loi_TP.Change_taille(nbi);
  tab_save_def.Change_taille(nbi);
  // Null marks a point without a record. Associe_loi can then delete the old entry on a first
  // attachment, and the commit and roll back loops can skip it.
  for (int i = 1; i <= nbi; i++) {
    tab_save_loi(i) = nullptr;
    tab_save_loi_TP(i) = nullptr;
    tab_save_def(i) = nullptr;
  }
  tab_energ.Change_taille(nbi);
  tab_energ_t.Change_taille(nbi);
}

// ---------------------------------------------------------------------------------------
// Nodes
// ---------------------------------------------------------------------------------------

void ElemMeca::Ajoute_positions(int nlibres)
{
  const int dim = ParaGlob::Dimension();
  Tableau<Noeud*>& tab = Tab_noeud();
  for (int j = 1; j <= tab.Taille(); j++) {
    if (tab(j) == nullptr) continue;
    Noeud& noe = *tab(j);
    // The missing components are counted first because the table given to the node is sized once.
    // A node that already has them all is left untouched.
    int manque = 0;
    for (int i = 1; i <= dim; i++)
      if (!noe.Existe_ici(Enum_ddl(X1 + i - 1))) manque++;
    if (manque == 0) continue;
    Tableau<Ddl> ta(manque);
    int k = 0;
    // nlibres is compared with the component number, not with how many are added. With dim = 3,
    // nlibres = 2 and X1 already present, the second component is added as LIBRE and the third as
    // HSLIBRE.
    for (int i = 1; i <= dim; i++)
      if (!noe.Existe_ici(Enum_ddl(X1 + i - 1)))
        ta(++k) = Ddl(Enum_ddl(X1 + i - 1), 0.0, i <= nlibres ? LIBRE : HSLIBRE);
    noe.PlusTabDdl(ta);
  }
}

bool ElemMeca::Noeuds_et_positions(const std::string& sans_noeuds, const std::string& sans_positions,
                                   const char* classe)
{
  const Tableau<Noeud*>& tab = Tab_noeud();
  // Only the first node is looked at here. A null pointer further on is caught by the loop below
  // and reported with the message about positions.
  if (tab.Taille() == 0 || tab(1) == nullptr) {
    std::cout << sans_noeuds;
    return false;
  }
  const int dim = ParaGlob::Dimension();
  for (int j = 1; j <= tab.Taille(); j++)
    for (int i = 1; i <= dim; i++)
      if (tab(j) == nullptr || !tab(j)->Existe_ici(Enum_ddl(X1 + i - 1))) {
        std::cout << sans_positions << " \n utilisez " << classe << "::ConstTabDdl() pour completer ";
        return false;
      }
  return true;
}

// ---------------------------------------------------------------------------------------
// Law
// ---------------------------------------------------------------------------------------

void ElemMeca::Verifie_loi(const LoiAbstraiteGeneral* loi)
{
  // Associe_loi reads the category through the pointer without a null test, so a null law has to
  // be stopped before reaching it.
  if (loi != nullptr) return;
  std::cout << "\n Erreur, la loi de comportement n'est pas definit "
            << " on ne peut pas continuer !! \n";
  Affiche(1);
  Sortie(1);
}

// The category decides the branch, and the static casts rely on it being true to the object's real
// type. A law outside the three groups changes nothing.
void ElemMeca::Associe_loi(LoiAbstraiteGeneral* loi, int nbi, LesPtIntegMecaInterne& pts)
{
  if (GroupeMecanique(loi->Id_categorie())) {
    loiComp = static_cast<Loi_comp_abstraite*>(loi);
    for (int i = 1; i <= nbi; i++) {
      // Attaching another law replaces the records of the previous one, so the state they held is
      // lost.
      delete tab_save_loi(i);
      tab_save_loi(i) = loiComp->New_et_Initialise();
      delete tab_save_def(i);
      tab_save_def(i) = deformation->New_et_Initialise();
    }
    loiComp->Def_type_deformation(*deformation);
    loiComp->Activation_donnees(Tab_noeud(), dilatation != 0, pts);
  }
  else if (GroupeThermique(loi->Id_categorie())) {
    loiTP = static_cast<CompThermoPhysiqueAbstraite*>(loi);
    for (int i = 1; i <= nbi; i++) {
      delete tab_save_loi_TP(i);
      tab_save_loi_TP(i) = loiTP->New_et_Initialise();
    }
    loiTP->Activation_donnees(Tab_noeud());
  }
  else if (GroupeFrottement(loi->Id_categorie()))
    loiFrot = loi;
}

// ---------------------------------------------------------------------------------------
// Commit and roll back, service of the unknowns, work storage
// ---------------------------------------------------------------------------------------

void ElemMeca::Points_TdtversT(LesPtIntegMecaInterne& pts, int nbi)
{
  pts.TdtversT();
  for (int i = 1; i <= nbi; i++) {
    // Each record is tested separately, since an element may hold a mechanical law, a thermal one
    // or both.
    if (tab_save_loi(i) != nullptr) tab_save_loi(i)->TdtversT();
    if (tab_save_loi_TP(i) != nullptr) tab_save_loi_TP(i)->TdtversT();
    if (tab_save_def(i) != nullptr) tab_save_def(i)->TdtversT();
  }
  TdtversT_();
}

// Mirror of Points_TdtversT: the same records are walked, but the values at t overwrite those at
// tdt.
void ElemMeca::Points_TversTdt(LesPtIntegMecaInterne& pts, int nbi)
{
  pts.TversTdt();
  for (int i = 1; i <= nbi; i++) {
    if (tab_save_loi(i) != nullptr) tab_save_loi(i)->TversTdt();
    if (tab_save_loi_TP(i) != nullptr) tab_save_loi_TP(i)->TversTdt();
    if (tab_save_def(i) != nullptr) tab_save_def(i)->TversTdt();
  }
  TversTdt_();
}

void ElemMeca::Ddl_en_service(const DdlElement& t, bool service)
{
  Tableau<Noeud*>& tab = Tab_noeud();
  // a table may cover the first nodes only (the stresses of an SFE shell: not its patch)
  const int nb = std::min(tab.Taille(), t.NbNoeud());
  for (int j = 1; j <= nb; j++)
    for (int i = 1; i <= t.NbDdl(j); i++) {
      if (service)
        tab(j)->Met_en_service(t(j, i));
      else
        tab(j)->Met_hors_service(t(j, i));
    }
}

// Only addresses are kept, so the storage must outlive its use by the element, and elements tied
// to the same objects overwrite each other's results. A null resS or raidS leaves the earlier link
// as it was.
void ElemMeca::Relie_stockage_genre(Vecteur& res, Mat_pleine& raid, Mat_pleine& masse, Tableau<Vecteur*>& resA,
                                    Tableau<Mat_pleine*>& raidA, Tableau<Vecteur*>& resN,
                                    Tableau<Mat_pleine*>& raidN, Tableau<Vecteur*>* resS,
                                    Tableau<Mat_pleine*>* raidS)
{
  residu = &res;
  raideur = &raid;
  mat_masse = &masse;
  res_extA = &resA;
  raid_extA = &raidA;
  res_extN = &resN;
  raid_extN = &raidN;
  if (resS != nullptr) res_extS = resS;
  if (raidS != nullptr) raid_extS = raidS;
}
