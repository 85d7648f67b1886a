// Iso-value order for Gmsh: construction, lists of available quantities, and the steps that
// turn the per-mesh choices into what the view writers read.

#include "output/gmsh/Isovaleurs_Gmsh.h"

#include <algorithm>
#include <iostream>
#include <utility>
#include <vector>

#include "contact/LesContacts.h"
#include "enums/Enum_ddl.h"
#include "mesh/LesMaillages.h"
#include "output/ChoixGrandeursIso.h"

// Prepares the iso-value quantities that the Gmsh views can show. Initialisation gathers what each
// mesh offers, the user's choices fill the matching "retenu" tables, and Sequence_de_fermeture
// turns these into sorted lists common to all meshes, with a presence flag per mesh and a list of
// output names. The closing sequence must run after the choices and before any view is written,
// and its steps depend on each other's order. Available and chosen tables are indexed by mesh
// number, from 1.
const Isovaleurs_Gmsh::ConstructTabScalVecTensGmsh Isovaleurs_Gmsh::tabScalVecTensGmsh;

// Builds the legacy view keywords, indexed by Gmsh element type: S, V or T for scalar, vector or
// tensor, then the element letter, then 2 for the second degree.
Isovaleurs_Gmsh::ConstructTabScalVecTensGmsh::ConstructTabScalVecTensGmsh() : scal(15), vect(15), tens(15), texte(2)
{
  // Letter of each Gmsh element type 1 to 15, and whether it is of the second degree.
  const char* const lettre[15] = {"L", "T", "Q", "S", "H", "I", "Y", "L", "T", "Q", "S", "H", "I", "Y", "P"};
  for (int i = 1; i <= 15; ++i)
  {
    // Type 2 gives ST, VT and TT; type 9 has the same letter with the suffix and gives ST2, VT2
    // and TT2. Type 15 is outside the suffixed range and gives SP.
    const std::string suite = std::string(lettre[i - 1]) + ((i >= 8 && i <= 14) ? "2" : "");
    scal(i) = "S" + suite;
    vect(i) = "V" + suite;
    tens(i) = "T" + suite;
  }
  texte(1) = "T2";
  texte(2) = "T3";
}

Isovaleurs_Gmsh::Isovaleurs_Gmsh()
    : OrdreVisu("........................................isovaleurs", "visualisation des isovaleurs", "iso"),
      tab_quelconque_elem(2, nullptr)
{
}

// The pointer table gets its two slots here, because the assignment fills them by index without
// resizing; everything else is left to operator=.
Isovaleurs_Gmsh::Isovaleurs_Gmsh(const Isovaleurs_Gmsh& a) : OrdreVisu(a), tab_quelconque_elem(2, nullptr)
{
  *this = a;
}

// Copies member by member, so a member added to the class must be added here too, or copies will
// silently keep its default value. The copy constructor relies on this list as well.
Isovaleurs_Gmsh& Isovaleurs_Gmsh::operator=(const Isovaleurs_Gmsh& a)
{
  if (this == &a) return *this;
  OrdreVisu::operator=(a);
  ancien_format = a.ancien_format;
  absolue = a.absolue;
  tabnoeud_type_ddl = a.tabnoeud_type_ddl;
  tabnoeud_type_ddl_retenu = a.tabnoeud_type_ddl_retenu;
  choix_var_ddl = a.choix_var_ddl;
  tabnoeud_type_ddlEtendu = a.tabnoeud_type_ddlEtendu;
  tabnoeud_type_ddlEtendu_retenu = a.tabnoeud_type_ddlEtendu_retenu;
  tab_ddlEtendu_transfert = a.tab_ddlEtendu_transfert;
  tab_ddlEtendu_transfert_retenu = a.tab_ddlEtendu_transfert_retenu;
  tabnoeud_evoluee = a.tabnoeud_evoluee;
  tabnoeud_evoluee_retenu = a.tabnoeud_evoluee_retenu;
  tab_evoluee_transfert = a.tab_evoluee_transfert;
  tab_evoluee_transfert_retenu = a.tab_evoluee_transfert_retenu;
  listeVecGlobal = a.listeVecGlobal;
  listeVecGlobal_retenu = a.listeVecGlobal_retenu;
  tabelement_type_ddl = a.tabelement_type_ddl;
  tabelement_type_ddl_retenu = a.tabelement_type_ddl_retenu;
  tabelement_evoluee = a.tabelement_evoluee;
  tabelement_evoluee_retenu = a.tabelement_evoluee_retenu;
  tabelement_typeParti = a.tabelement_typeParti;
  tabelement_typeParti_retenu = a.tabelement_typeParti_retenu;
  cas_transfert = a.cas_transfert;
  mailInitial = a.mailInitial;
  // The meshes are shared with the source, not duplicated.
  lesMail = a.lesMail;
  liste_P_gauss = a.liste_P_gauss;
  tab_P_gauss = a.tab_P_gauss;
  map_gauss_ddl = a.map_gauss_ddl;
  map_gauss_evoluee = a.map_gauss_evoluee;
  map_gauss_tab_evoluee = a.map_gauss_tab_evoluee;
  map_gauss_parti = a.map_gauss_parti;
  map_gauss_tab_parti = a.map_gauss_tab_parti;
  glob_noeud_ddl_retenu = a.glob_noeud_ddl_retenu;
  t_existe_noeud_ddl = a.t_existe_noeud_ddl;
  glob_noeud_ddlEtendu_retenu = a.glob_noeud_ddlEtendu_retenu;
  t_existe_noeud_ddlEtendu = a.t_existe_noeud_ddlEtendu;
  glob_noeud_evoluee_retenu = a.glob_noeud_evoluee_retenu;
  t_existe_noeud_evoluee = a.t_existe_noeud_evoluee;
  glob_elem_ddl_retenu = a.glob_elem_ddl_retenu;
  t_existe_elem_ddl = a.t_existe_elem_ddl;
  glob_elem_evoluee_retenu = a.glob_elem_evoluee_retenu;
  t_existe_elem_evoluee = a.t_existe_elem_evoluee;
  glob_elem_parti_retenu = a.glob_elem_parti_retenu;
  t_existe_elem_parti = a.t_existe_elem_parti;
  // These pointers designate lists inside the object, so they are rebuilt on this object's own
  // lists. Copying them would leave the copy pointing into the source, and dangling once the
  // source is destroyed.
  tab_quelconque_elem(1) = glob_elem_evoluee_retenu.empty() ? nullptr : &glob_elem_evoluee_retenu;
  tab_quelconque_elem(2) = glob_elem_parti_retenu.empty() ? nullptr : &glob_elem_parti_retenu;
  listeContact_retenu = a.listeContact_retenu;
  noms_grandeurs_sortie = a.noms_grandeurs_sortie;
  return *this;
}

namespace {

// Union of the chosen lists of every mesh into glob, then the presence flags of each mesh.
template <class T>
void Globalise(Tableau<List_io<T> >& retenu, List_io<T>& glob, Tableau<List_io<bool> >& existe)
{
  // With mesh 1 choosing {A, C} and mesh 2 {B, C}, glob becomes {A, B, C}, and the flags are
  // {true, false, true} for mesh 1 and {false, true, true} for mesh 2.
  const int n = retenu.Taille();
  glob.clear();
  for (int m = 1; m <= n; ++m)
  {
    // merge needs both lists sorted, and unique removes only neighbouring equals, so each list is
    // sorted first.
    retenu(m).sort();
    // merge empties the list it is given; working on a copy keeps the choices of the mesh, which
    // the flags below still need.
    List_io<T> copie = retenu(m);
    glob.merge(copie);
    glob.unique();
  }
  // A second pass is needed because the flags follow the final order of glob, known only after the
  // last mesh is merged.
  existe.Change_taille(n);
  for (int m = 1; m <= n; ++m)
  {
    existe(m).clear();
    for (const T& x : glob) existe(m).push_back(ChoixGrandeursIso::Contient(retenu(m), x));
  }
}

}  // namespace

// The lists of available quantities are rebuilt only at the first and last increments; the mesh
// pointer and the algorithm's global vectors are refreshed at every call.
void Isovaleurs_Gmsh::Initialisation(ParaGlob* paraGlob, LesMaillages* lesMail_, LesReferences* lesRef,
                                     LesLoisDeComp* lesLoisDeComp, DiversStockage* diversStockage, Charge* charge,
                                     LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats,
                                     EnumTypeIncre type_incre, int incre,
                                     const std::map<std::string, const double*>& listeVarGlob,
                                     const List_io<TypeQuelconque>& vecteurs_algo, bool listes_faites)
{
  if (type_incre == PREMIER_INCRE || type_incre == DERNIER_INCRE)
    Init_liste_isovaleur(lesMail_, lesContacts, listes_faites);
  OrdreVisu::Initialisation(paraGlob, lesMail_, lesRef, lesLoisDeComp, diversStockage, charge, lesCondLim,
                            lesContacts, resultats, type_incre, incre, listeVarGlob, vecteurs_algo, listes_faites);
  if (lesMail_ != nullptr) choix_var_ddl.Change_taille(lesMail_->NbMaillage());
  lesMail = lesMail_;
  listeVecGlobal = vecteurs_algo;
}

// Asks the meshes what they offer at nodes and elements, then sizes the tables of choices and
// flags to one entry per mesh. It does nothing when the caller says that the lists are already
// made, or without meshes.
void Isovaleurs_Gmsh::Init_liste_isovaleur(LesMaillages* lesMail_, LesContacts* lesContacts, bool listes_faites)
{
  if (listes_faites || lesMail_ == nullptr) return;
  const int n = lesMail_->NbMaillage();
  tabnoeud_type_ddl = lesMail_->Les_type_de_ddl_par_noeud(absolue);
  tabelement_type_ddl = lesMail_->Les_type_de_ddl_par_element(absolue);
  tabnoeud_type_ddlEtendu = lesMail_->Les_type_de_ddl_etendu_par_noeud(absolue);
  tabnoeud_evoluee = lesMail_->Les_type_de_TypeQuelconque_par_noeud(absolue);
  // the contact quantities at the nodes are offered on every mesh (none without contact)
  if (lesContacts != nullptr)
    Ajoute_grandeurs_contact(tabnoeud_evoluee, *lesContacts, absolue);
  tabelement_evoluee = lesMail_->Les_type_de_donnees_evolues_internes_par_element(absolue);
  tabelement_typeParti = lesMail_->Les_type_de_donnees_particulieres_par_element(absolue);
  // Fresh tables drop the transfers of an earlier call, so the lists start empty for every mesh.
  tab_ddlEtendu_transfert = Tableau<List_io<Ddl_enum_etendu> >(n);
  tab_evoluee_transfert = Tableau<List_io<TypeQuelconque> >(n);
  // The tables of choices are sized only the first time, so a later call renews what is available
  // without erasing what was chosen.
  if (tabnoeud_type_ddl_retenu.Taille() == 0)
  {
    tabnoeud_type_ddl_retenu.Change_taille(n);
    tabnoeud_type_ddlEtendu_retenu.Change_taille(n);
    tab_ddlEtendu_transfert_retenu.Change_taille(n);
    tabnoeud_evoluee_retenu.Change_taille(n);
    tab_evoluee_transfert_retenu.Change_taille(n);
    choix_var_ddl.Change_taille(n);
    tabelement_type_ddl_retenu.Change_taille(n);
    tabelement_evoluee_retenu.Change_taille(n);
    tabelement_typeParti_retenu.Change_taille(n);
  }
  // Comes after the queries and the sizing above, since it works from the quantities available at
  // the elements.
  Passage_grandeursDisponiblesAuxNoeuds_elementsVersNoeuds();
  t_existe_noeud_ddl.Change_taille(n);
  t_existe_noeud_ddlEtendu.Change_taille(n);
  t_existe_noeud_evoluee.Change_taille(n);
  t_existe_elem_ddl.Change_taille(n);
  t_existe_elem_evoluee.Change_taille(n);
  t_existe_elem_parti.Change_taille(n);
}

// Removes duplicates mesh by mesh. The flags of choix_var_ddl are passed along with the nodal list
// because they match it entry by entry and must lose the same entries.
void Isovaleurs_Gmsh::VerificationTransfertPossible_et_doublon()
{
  const int n = tabnoeud_type_ddl_retenu.Taille();
  for (int m = 1; m <= n; ++m)
    ChoixGrandeursIso::RetireDoublons(tabelement_evoluee_retenu(m), tabelement_typeParti_retenu(m),
                                      tabnoeud_evoluee_retenu(m), tabnoeud_type_ddl_retenu(m), &choix_var_ddl(m),
                                      tabnoeud_type_ddlEtendu_retenu(m), tabelement_type_ddl_retenu(m));
}

// Builds the six global lists with their presence flags. Despite its name, it handles the element
// quantities as well as the nodal ones.
void Isovaleurs_Gmsh::GlobalisationListSurTousLesMaillagesPourLesNoeuds()
{
  const int n = tabnoeud_type_ddl_retenu.Taille();
  choix_var_ddl.Change_taille(n);
  // This sort must come before Globalise, which sorts the same list without knowing about the
  // flags: sorting there first would separate each flag from its quantity.
  for (int m = 1; m <= n; ++m) ChoixGrandeursIso::TrieAvecDrapeaux(tabnoeud_type_ddl_retenu(m), choix_var_ddl(m));
  Globalise(tabnoeud_type_ddl_retenu, glob_noeud_ddl_retenu, t_existe_noeud_ddl);
  Globalise(tabnoeud_type_ddlEtendu_retenu, glob_noeud_ddlEtendu_retenu, t_existe_noeud_ddlEtendu);
  Globalise(tabnoeud_evoluee_retenu, glob_noeud_evoluee_retenu, t_existe_noeud_evoluee);
  Globalise(tabelement_type_ddl_retenu, glob_elem_ddl_retenu, t_existe_elem_ddl);
  Globalise(tabelement_evoluee_retenu, glob_elem_evoluee_retenu, t_existe_elem_evoluee);
  Globalise(tabelement_typeParti_retenu, glob_elem_parti_retenu, t_existe_elem_parti);
  // Null marks an empty list, so a reader of this table can skip it. The pointers must be
  // refreshed after each globalisation, as a list may have become empty or been filled.
  tab_quelconque_elem(1) = glob_elem_evoluee_retenu.empty() ? nullptr : &glob_elem_evoluee_retenu;
  tab_quelconque_elem(2) = glob_elem_parti_retenu.empty() ? nullptr : &glob_elem_parti_retenu;
}

// The suffix records where a quantity comes from, so the same quantity chosen at nodes and at
// elements gives two distinct names, ending in _ddl_noe and _pti. The names follow the order of
// the global lists, which must be built beforehand.
void Isovaleurs_Gmsh::CreatListNomsTousLesGrandeurs()
{
  noms_grandeurs_sortie.clear();
  for (const Ddl_enum_etendu& d : glob_noeud_ddl_retenu) noms_grandeurs_sortie.push_back(d.Nom_plein() + "_ddl_noe");
  for (const Ddl_enum_etendu& d : glob_noeud_ddlEtendu_retenu)
    noms_grandeurs_sortie.push_back(d.Nom_plein() + "_ddl_etendu_noe");
  for (const TypeQuelconque& q : glob_noeud_evoluee_retenu)
    noms_grandeurs_sortie.push_back(q.EnuTypeQuelconque().NomPlein() + "_evolue_noe");
  for (const Ddl_enum_etendu& d : glob_elem_ddl_retenu) noms_grandeurs_sortie.push_back(d.Nom_plein() + "_pti");
  for (const TypeQuelconque& q : glob_elem_evoluee_retenu)
    noms_grandeurs_sortie.push_back(q.EnuTypeQuelconque().NomPlein() + "_evolue_pti");
  for (const TypeQuelconque& q : glob_elem_parti_retenu)
    noms_grandeurs_sortie.push_back(q.EnuTypeQuelconque().NomPlein() + "_particulier_pti");
}

// Runs once the choices are made: transfers from elements to nodes, removal of duplicates,
// globalisation, node storage, then names. Each step reads what the previous ones left, so moving
// one would make the later ones work on outdated lists.
void Isovaleurs_Gmsh::Sequence_de_fermeture()
{
  // The size test skips this step when the table of choices does not have one entry per mesh, for
  // instance before the lists were first initialised.
  if (lesMail != nullptr && tabnoeud_evoluee_retenu.Taille() == lesMail->NbMaillage())
    lesMail->Intro_Conteneurs_internes_noeud_relier_auto_autres_grandeur(tabnoeud_evoluee_retenu);
  Passage_grandeursRetenuesAuxNoeuds_elementsVersNoeuds();
  VerificationTransfertPossible_et_doublon();
  GlobalisationListSurTousLesMaillagesPourLesNoeuds();
  if (lesMail != nullptr)
  {
    // The nodes need containers for the global lists, hence the place of this step after the
    // globalisation. Slot 1 carries the evolving nodal quantities; slot 2 stays null.
    Tableau<List_io<TypeQuelconque>*> tab(2, nullptr);
    tab(1) = &glob_noeud_evoluee_retenu;
    lesMail->AjoutConteneurAuNoeud(glob_noeud_ddlEtendu_retenu, tab);
  }
  CreatListNomsTousLesGrandeurs();
}
