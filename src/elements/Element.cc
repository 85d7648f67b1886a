/*
 * Holds the registry of element kinds and the part of an element that does not depend on its kind.
 * Kinds enter one process-wide list, and the factory searches that list by geometry,
 * interpolation, problem type and variant string to build an element. Each constructor fills
 * numbers, nodes and kind in its initialiser list, then ends in Init_commun, which puts the
 * remaining state in a known condition. The frontiers sit in one table, tabb, cut into faces,
 * edges and points by two offsets and described by three state flags, which the deletion and
 * numbering methods must keep consistent. Node lists are read from the mesh file record by record,
 * and a bad list ends in an exception after a message that locates the element.
 */
#include "elements/Element.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "Resolin/Mat_pleine.h"
#include "boundary/ElFrontiere.h"
#include "enums/Enum_PiPoCo.h"
#include "enums/Enum_dure.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "nodes/Noeud.h"
#include "quantities/TypeQuelconque.h"
#include "reference_elements/ElemGeomC0.h"

// ------------------------------------------------------------------ kinds and factory

bool Element::Signature::operator==(const Signature& a) const
{
  return id_interpol == a.id_interpol && id_geom == a.id_geom && id_problem == a.id_problem &&
         infos_annexes == a.infos_annexes;
}

std::ostream& operator<<(std::ostream& sort, const Element::Signature& a)
{
  sort << "element_finis_de_signature: " << NomElemTypeProblem(a.id_problem) << " " << Nom_geom(a.id_geom) << " "
       << Nom_interpol(a.id_interpol) << " " << a.infos_annexes;
  return sort;
}

// Two entries with the same four keys but different builder objects are unequal here, while
// MemeTypeElement finds them equal.
bool Element::NouvelleTypeElement::operator==(const NouvelleTypeElement& a) const
{
  return MemeTypeElement(a) && el == a.el;
}

bool Element::NouvelleTypeElement::MemeTypeElement(const NouvelleTypeElement& a) const
{
  return id_geom == a.id_geom && id_interpol == a.id_interpol && id_problem == a.id_problem &&
         infos_annexes == a.infos_annexes;
}

namespace {
// The entries themselves; kinds may register during static initialisation, in any order of
// the translation units.
std::list<Element::NouvelleTypeElement>& Liste_des_types()
{
  static std::list<Element::NouvelleTypeElement> liste;
  return liste;
}
}  // namespace

// The static flag is initialised through a comma expression, so the registration runs once, before
// the first list is handed out. The factory methods below read the registry through this method
// and therefore see the complete list.
std::list<Element::NouvelleTypeElement>& Element::listTypeElement()
{
  // The program's own kinds are registered, in a fixed order, at the first look at the
  // registry; the call also links their object files into every program using the factory.
  static const bool types_du_programme = (Enregistre_types_du_programme(), true);
  (void)types_du_programme;
  return Liste_des_types();
}

void Element::Enregistre_type(const NouvelleTypeElement& nouv, const std::string& nom_classe)
{
  if (ParaGlob::NiveauImpression() > 3)
  {
    // Registration may run before any other static object: make sure the standard
    // streams exist.
    static const std::ios_base::Init init_flux;
    std::cout << "\n initialisation " << nom_classe << std::endl;
  }
  // The entry goes straight into Liste_des_types() and not through listTypeElement(). A
  // registration made while Enregistre_types_du_programme is running would otherwise re-enter the
  // initialisation of the static flag there, which the language does not allow.
  Liste_des_types().push_back(nouv);
}

// Linear search in registration order, with an exact match on all four keys. For a kind registered
// twice, the later entry is never reached from here.
Element* Element::Choix_element(int num_maillage, int num_elt, Enum_geom geom, Enum_interpol interpol,
                                EnumElemTypeProblem pb, const std::string& infos)
{
  for (const NouvelleTypeElement& t : listTypeElement())
    if (t.id_interpol == interpol && t.id_geom == geom && t.id_problem == pb && t.infos_annexes == infos)
      return t.el->NouvelElement(num_maillage, num_elt);
  return nullptr;
}

bool Element::Possible_dans_la_dimension(Enum_geom geom, Enum_interpol interpol, EnumElemTypeProblem pb,
                                         const std::string& infos)
{
  for (const NouvelleTypeElement& t : listTypeElement())
    if (t.id_interpol == interpol && t.id_geom == geom && t.id_problem == pb && t.infos_annexes == infos)
      return t.el->Element_possible();
  // An unknown kind also ends here, so an answer of true does not prove that the kind exists;
  // Choix_element tells that by returning null.
  return true;
}

Element* Element::Choix_element(int num_maillage, int num_elt, const Signature& sig)
{
  // Geometry is passed before interpolation, the reverse of the order in which Signature takes its
  // fields.
  return Choix_element(num_maillage, num_elt, sig.id_geom, sig.id_interpol, sig.id_problem, sig.infos_annexes);
}

Tableau<Element*> Element::Info_commande_Element(UtilLecture*)
{
  std::list<Element*> prototypes;
  // Count of the elements built so far, which gives the next number. With three possible kinds of
  // which the second throws, the first gets 1, the second is tried with 2, and the third gets 2 in
  // its place.
  int k = 0;
  for (const NouvelleTypeElement& t : listTypeElement())
    if (t.el->Element_possible())
    {
      // a kind that cannot build an element is left out, and its error exit is not counted
      const EtatSortie etat;
      try
      {
        // The element is built before the list grows, so an exception leaves both the list and k
        // as they were.
        prototypes.push_back(t.el->NouvelElement(0, k + 1));
        ++k;
      }
      catch (ErrSortie&)
      {
        etat.Restaure();
      }
    }
  Tableau<Element*> tab;
  tab.Init_from_list(prototypes);
  return tab;
}

bool Element::Info_com_El(int nbne, UtilLecture* entreePrinc, std::string& nom, Tableau<Noeud*>* tabMaillageNoeud)
{
  if (nom != "commande")
    return false;
  KV_VERIF(entreePrinc != nullptr && entreePrinc->Commande_pointInfo() != nullptr && tabMaillageNoeud != nullptr,
           "\n *** pas de fichier de commande en cours d'ecriture \n Element::Info_com_El(...\n");
  // The element's own node table is overwritten with the first nbne nodes of the given table,
  // which must hold at least that many. The degrees of freedom are rebuilt afterwards because they
  // depend on these nodes.
  tab_noeud.Change_taille(nbne);
  for (int i = 1; i <= nbne; i++)
    tab_noeud(i) = (*tabMaillageNoeud)(i);
  ConstTabDdl();
  std::ostream& sort = *entreePrinc->Commande_pointInfo();
  sort << "\n " << std::setw(6) << num_elt << "   " << Geometrie() << "   " << Interpolation() << "  ";
  // Starting at 6 leaves room on the first line for the number and the names. The counter passes
  // 10 after five nodes, and later lines start at 0 and take eleven. An element of 20 nodes is
  // thus written as 5, 11 and 4 numbers.
  int compteur = 6;
  for (int i = 1; i <= nbne; i++)
  {
    if (compteur > 10)
    {
      sort << "\n";
      compteur = 0;
    }
    sort << std::setw(6) << tab_noeud(i)->Num_noeud() << " ";
    compteur++;
  }
  return true;
}

// ------------------------------------------------------------------ construction

Element::Element(int num_maill, int num_id)
    : num_elt(num_id), num_maillage(num_maill), id_interpol(RIEN_INTERPOL), id_geom(RIEN_GEOM),
      id_problem(RIEN_PROBLEM)
{
  Init_commun();
}

Element::Element(int num_maill, int num_id, const Tableau<Noeud*>& tab)
    : num_elt(num_id), num_maillage(num_maill), tab_noeud(tab), id_interpol(RIEN_INTERPOL), id_geom(RIEN_GEOM),
      id_problem(RIEN_PROBLEM)
{
  Init_commun();
}

Element::Element(int num_maill, int num_id, Enum_interpol id_interp, Enum_geom id_geo, EnumElemTypeProblem id_prob,
                 std::string info)
    : num_elt(num_id), num_maillage(num_maill), id_interpol(id_interp), id_geom(id_geo), id_problem(id_prob),
      infos_annexes(std::move(info))
{
  Init_commun();
}

Element::Element(int num_maill, int num_id, const std::string& nom_interpol, const std::string& nom_geom,
                 const std::string& nom_prob, std::string info)
    : num_elt(num_id), num_maillage(num_maill), id_interpol(Id_nom_interpol(nom_interpol)),
      id_geom(Id_nom_geom(nom_geom)), id_problem(Id_nom_ElemTypeProblem(nom_prob)), infos_annexes(std::move(info))
{
  Init_commun();
}

Element::Element(int num_maill, int num_id, const Tableau<Noeud*>& tab, Enum_interpol id_interp, Enum_geom id_geo,
                 EnumElemTypeProblem id_prob, std::string info)
    : num_elt(num_id), num_maillage(num_maill), tab_noeud(tab), id_interpol(id_interp), id_geom(id_geo),
      id_problem(id_prob), infos_annexes(std::move(info))
{
  Init_commun();
}

Element::Element(int num_maill, int num_id, const Tableau<Noeud*>& tab, const std::string& nom_interpol,
                 const std::string& nom_geom, const std::string& nom_prob, std::string info)
    : num_elt(num_id), num_maillage(num_maill), tab_noeud(tab), id_interpol(Id_nom_interpol(nom_interpol)),
      id_geom(Id_nom_geom(nom_geom)), id_problem(Id_nom_ElemTypeProblem(nom_prob)), infos_annexes(std::move(info))
{
  Init_commun();
}

// Runs in the body of every constructor, after the initialiser list. It must not touch numbers,
// nodes or kind, which are already set by then. The borrowed pointers start at null, which Affiche
// relies on to tell that nothing has been computed yet.
void Element::Init_commun()
{
  residu = nullptr;
  raideur = nullptr;
  res_extA = nullptr;
  raid_extA = nullptr;
  res_extS = nullptr;
  raid_extS = nullptr;
  res_extN = nullptr;
  raid_extN = nullptr;
  mat_masse = nullptr;
  volume = 0.;
  volume_t = 0.;
  // The size is taken from the global space dimension at the moment of construction, so that
  // dimension has to be set before elements are created.
  volumePlan.Change_dim(ParaGlob::Dimension());
  ind_front_lin = ind_front_surf = ind_front_point = 0;
  posi_tab_front_lin = posi_tab_front_point = 0;
  drapeau_calcul_precis = 0;
}

// The volume integrals are copied in the initialiser list, since Init_commun leaves them alone.
// The frontier table is left out, which agrees with the zero flags and offsets that Init_commun
// sets.
Element::Element(const Element& a)
    : num_elt(a.num_elt), num_maillage(a.num_maillage), tab_noeud(a.tab_noeud), id_interpol(a.id_interpol),
      id_geom(a.id_geom), id_problem(a.id_problem), infos_annexes(a.infos_annexes),
      integ_vol_typeQuel(a.integ_vol_typeQuel), integ_vol_typeQuel_t(a.integ_vol_typeQuel_t),
      index_Integ_vol_typeQuel(a.index_Integ_vol_typeQuel), enu_integ_vol_TQ(a.enu_integ_vol_TQ),
      integ_vol_t_typeQuel(a.integ_vol_t_typeQuel), integ_vol_t_typeQuel_t(a.integ_vol_t_typeQuel_t),
      index_Integ_vol_t_typeQuel(a.index_Integ_vol_t_typeQuel), enu_integ_vol_t_TQ(a.enu_integ_vol_t_TQ),
      boite_encombre(a.boite_encombre)
{
  Init_commun();
  // These four values can only be copied after Init_commun, which has just reset them; in the
  // opposite order the copy would lose its volumes and its precision level.
  volume = a.volume;
  volume_t = a.volume_t;
  volumePlan = a.volumePlan;
  drapeau_calcul_precis = a.drapeau_calcul_precis;
}

// The virtual consequence hook is not called here: during this destructor the call would reach
// only the empty version of this class. A kind that keeps data tied to its frontiers has to
// release it in its own destructor.
Element::~Element() { Efface_frontieres(); }

Element& Element::operator=(const Element& a)
{
  // Self-assignment would delete the frontiers it is about to clone.
  if (this == &a)
    return *this;
  // The mesh number is left as it is, so an element assigned from another mesh stays in its own.
  // The borrowed storage pointers are not changed either.
  num_elt = a.num_elt;
  tab_noeud = a.tab_noeud;
  id_interpol = a.id_interpol;
  id_geom = a.id_geom;
  id_problem = a.id_problem;
  infos_annexes = a.infos_annexes;
  volume = a.volume;
  volume_t = a.volume_t;
  volumePlan = a.volumePlan;
  // An owned table is overwritten, created or deleted to follow the source.
  integ_vol_typeQuel = a.integ_vol_typeQuel;
  integ_vol_typeQuel_t = a.integ_vol_typeQuel_t;
  index_Integ_vol_typeQuel = a.index_Integ_vol_typeQuel;
  enu_integ_vol_TQ = a.enu_integ_vol_TQ;
  integ_vol_t_typeQuel = a.integ_vol_t_typeQuel;
  integ_vol_t_typeQuel_t = a.integ_vol_t_typeQuel_t;
  index_Integ_vol_t_typeQuel = a.index_Integ_vol_t_typeQuel;
  enu_integ_vol_t_TQ = a.enu_integ_vol_t_TQ;

  // The old frontiers are owned and must be deleted before the table is resized, or their pointers
  // would be lost. This call also zeroes the three section flags, which is why the flags of the
  // source are copied only after the cloning.
  SupprimeFront();
  const int nbf = a.tabb.Taille();
  // The table is filled with null first, so positions that are empty in the source stay empty
  // here. Positions matter because the offsets give each one its section.
  tabb.Change_taille(nbf, nullptr);
  for (int i = 1; i <= nbf; i++)
    if (a.tabb(i) != nullptr)
      tabb(i) = a.tabb(i)->NevezElemFront();
  ind_front_lin = a.ind_front_lin;
  ind_front_surf = a.ind_front_surf;
  ind_front_point = a.ind_front_point;
  posi_tab_front_lin = a.posi_tab_front_lin;
  posi_tab_front_point = a.posi_tab_front_point;
  boite_encombre = a.boite_encombre;
  drapeau_calcul_precis = a.drapeau_calcul_precis;
  return *this;
}

// ------------------------------------------------------------------ accessors

int Element::Num_noeud(int i) const
{
  KV_VERIF(i >= 1 && i <= tab_noeud.Taille(), "\nErreur : composante inexistante !\n"
                                                   << "ELEMENT::NUM_NOEUD (int ) \n");
  return tab_noeud(i)->Num_noeud();
}

Noeud* Element::Noeud_elt(int i)
{
  KV_VERIF(i >= 1 && i <= tab_noeud.Taille(), "\nErreur : composante inexistante !\n"
                                                   << "ELEMENT::NOEUD_ELT (int ) \n");
  return tab_noeud(i);
}

bool Element::Reaffectation_pointeur_noeud(Noeud* ancien, Noeud* nouveau)
{
  // Contient gives the position of the node, or 0 when it is absent. A node held twice is replaced
  // only at that one position.
  const int i = tab_noeud.Contient(ancien);
  if (i == 0)
    return false;
  tab_noeud(i) = nouveau;
  // Lets the kind update whatever it derives from the node table; without this call those tables
  // would still refer to the old node.
  Noeuds_changes();
  return true;
}

std::string Element::Geometrie() const { return Nom_geom(id_geom); }
std::string Element::Interpolation() const { return Nom_interpol(id_interpol); }
std::string Element::TypeProblem() const { return NomElemTypeProblem(id_problem); }
// Worked out from interpolation and geometry at each call; the problem type plays no part.
Enum_PiPoCo Element::PoutrePlaqueCoque() const { return TypePiPoCo(id_interpol, id_geom); }

// ------------------------------------------------------------------ checks and printout

int Element::TestComplet()
{
  // An empty node table only gives a warning and leaves the result at 1. Each of the four tests
  // that follow sets it to 0, and none returns early, so one call reports everything that is not
  // set.
  int ret = 1;
  if (tab_noeud.Taille() == 0)
    std::cout << " \n *** Warning le tableau de noeud est vide dans l element " << num_elt << std::endl;
  if (num_elt == -3)
  {
    std::cout << " \n  l'element  n a pas de numero d'identification \n ";
    ret = 0;
  }
  if (id_geom == RIEN_GEOM)
  {
    std::cout << " \n la geometrie de l'element  n est pas defini\n ";
    ret = 0;
  }
  if (id_interpol == RIEN_INTERPOL)
  {
    std::cout << " \n l interpolation sur l'element  n est pas defini\n ";
    ret = 0;
  }
  if (id_problem == RIEN_PROBLEM)
  {
    std::cout << " \n le type de probleme de l'element  n est pas defini\n ";
    ret = 0;
  }
  return ret;
}

namespace {
// The block of one matrix at level 4 of Element::Affiche.
void AfficheMatrice(const Mat_pleine* m, const char* titre, const char* absent)
{
  if (m == nullptr)
  {
    std::cout << absent;
    return;
  }
  std::cout << titre << "nombre de ligne  : " << m->Nb_ligne() << " .\n"
            << "nombre de colonne  : " << m->Nb_colonne() << " .\n"
            << "Composante(s) :\n ";
  for (int i = 1; i <= m->Nb_ligne(); i++)
  {
    std::cout << "\t[  ";
    for (int j = 1; j <= m->Nb_colonne(); j++)
      std::cout << (*m)(i, j) << "  ";
    std::cout << "]\n\n";
  }
}
}  // namespace

// The blocks are written from the highest level down: at level 4 the matrices come first, then the
// residual, the nodes and last the identity. Residual and matrices are read from storage shared by
// the kind, so they show what it holds at the time of the call.
void Element::Affiche(int n) const
{
  if (n < 1 || n > 4)
  {
    std::cout << "\n il faut un chiffre entre 1 et 4 ! \n"
              << " Element::Affiche (int n), n = " << n << std::endl;
    return;
  }
  if (n >= 4)
  {
    AfficheMatrice(raideur, "\t raideur : \n", "\n ** pas encore de raideur \n");
    AfficheMatrice(mat_masse, "\t matrice_masse : \n", "\n ** pas de matrice masse \n");
  }
  if (n >= 3)
  {
    if (residu == nullptr)
      std::cout << "\n ** pas encore de residu \n";
    else
    {
      std::cout << "\t residu : \n"
                << "Taille du residu : " << residu->Taille() << " .\n"
                << "Composante(s) :\n\t[  ";
      for (int i = 1; i <= residu->Taille(); i++)
        std::cout << (*residu)(i) << "  ";
      std::cout << "]\n\n";
    }
  }
  if (n >= 2)
  {
    std::cout << "\tNoeuds de l'element : \n"
              << "Taille du tableau : " << tab_noeud.Taille() << " .\n"
              << "Composante(s) :\n\t[  ";
    // a node not set yet (element still being read) shows as "?"
    for (int i = 1; i <= tab_noeud.Taille(); i++)
    {
      if (tab_noeud(i) == nullptr)
        std::cout << "?  ";
      else
        std::cout << tab_noeud(i)->Num_noeud() << "  ";
    }
    std::cout << "]\n\n";
  }
  std::cout << "\tNumero d'identification de l'element : ";
  // The limit itself still counts as an ordinary number: 1000000 is printed as it is, while
  // 1000001 is shown as an internal hourglass element.
  if (num_elt <= num_elt_interne_mini)
    std::cout << num_elt << "\n";
  else
    std::cout << " interne Hourglass \n";
  std::cout << "\tType de geometrie : " << Nom_geom(id_geom) << "\n"
            << "\tType d'interpolation : " << Nom_interpol(id_interpol) << "\n"
            << "\tType de problem : " << NomElemTypeProblem(id_problem) << "\n";
  if (!infos_annexes.empty())
    std::cout << "particularité: " << infos_annexes;
}

bool Element::Meme_signature_et_geometrie(const Element& a) const
{
  if (Signature_element() != a.Signature_element() || num_maillage != a.num_maillage)
    return false;
  if (tab_noeud.Taille() != a.tab_noeud.Taille())
    return false;
  static const std::string lieu = "\n Element::Meme_signature_et_geometrie(... ";
  // With two nodes or fewer an empty slice table is passed and the reference element is not
  // consulted.
  if (tab_noeud.Taille() <= 2)
    return MemesNoeudsParTranches(tab_noeud, a.tab_noeud, Tableau<int>(), lieu);
  return MemesNoeudsParTranches(tab_noeud, a.tab_noeud, ElementGeometrique().Ind(), lieu);
}

// ------------------------------------------------------------------ frontiers

void Element::Efface_frontieres()
{
  for (int i = 1; i <= tabb.Taille(); i++)
  {
    delete tabb(i);
    tabb(i) = nullptr;
  }
}

// The first node answers for the whole element, and the size test protects an element that has no
// nodes yet.
bool Element::Coord_t_front() const { return tab_noeud.Taille() > 0 && tab_noeud(1)->ExisteCoord1(); }

int Element::Interne_front(Enum_dure temps, const Coordonnee& M)
{
  // Every time other than TEMPS_t is treated as t+dt, the initial time included.
  return temps == TEMPS_t ? Interne_t(M, nullptr) : Interne_tdt(M, nullptr);
}

void Element::SupprimeFront()
{
  // The hook runs while the frontiers still exist, so a kind can still use them to find the data
  // it has to drop.
  Prise_en_compte_des_consequences_suppression_tous_frontieres();
  Efface_frontieres();
  // Zero flags mark all three sections as absent although the table keeps its size.
  ind_front_lin = ind_front_surf = ind_front_point = 0;
}

void Element::SupprimeFront(ElFrontiere* elemFront)
{
  // The hook receives the frontier before it is deleted, and it is called even when the pointer
  // turns out not to be in the table.
  Prise_en_compte_des_consequences_suppression_une_frontiere(elemFront);
  const int i = tabb.Contient(elemFront);
  if (i == 0 || elemFront == nullptr)
    return;
  // The caller's pointer is no longer valid after this.
  delete tabb(i);
  tabb(i) = nullptr;
  // Points are tested before edges because a point position also lies beyond posi_tab_front_lin.
  // With 6 faces and 12 edges the offsets are 6 and 18: position 20 marks the points incomplete,
  // position 9 the edges, position 4 the faces.
  if (ind_front_point != 0 && i > posi_tab_front_point)
    ind_front_point = 2;
  else if (ind_front_lin != 0 && i > posi_tab_front_lin)
    ind_front_lin = 2;
  else if (ind_front_surf != 0)
    ind_front_surf = 2;
  else
    KV_ARRET("\n erreur l'élément frontière n'est pas correcte "
             << "\n Element::SupprimeFront(ElFrontiere* elemFront)");
}

void Element::Faces_vides(int nb)
{
  SupprimeFront();
  tabb.Change_taille(nb);
  for (int i = 1; i <= nb; i++)
    tabb(i) = nullptr;
  // Both offsets equal nb, so every position from 1 to nb counts as a face and the edge and point
  // sections are empty. State 2 announces that entries are still null.
  posi_tab_front_lin = posi_tab_front_point = nb;
  ind_front_surf = 2;
}

// Frontiers are compared by value and not by address, so an equal frontier built elsewhere is
// found. The first match in table order gives the answer, and null entries are skipped.
int Element::Num_frontiere(const ElFrontiere& front, Enum_type_geom& type)
{
  for (int i = 1; i <= tabb.Taille(); i++)
  {
    if (tabb(i) == nullptr || !(*tabb(i) == front))
      continue;
    if (i > posi_tab_front_point && ind_front_point != 0)
    {
      type = POINT_G;
      // With offsets 6 and 18, position 20 is point 2, and position 9 is edge 3 by the next test.
      return i - posi_tab_front_point;
    }
    if (i > posi_tab_front_lin && ind_front_lin != 0)
    {
      type = LIGNE;
      return i - posi_tab_front_lin;
    }
    type = SURFACE;
    return i;
  }
  type = RIEN_TYPE_GEOM;
  return 0;
}

// Uses the offsets alone, without the section flags, so a position whose entry is null still gets
// its number.
int Element::Num_de_frontiere_dans_le_type(int i) const
{
  if (i < 1 || i > tabb.Taille())
    return 0;
  if (i <= posi_tab_front_lin)
    return i;
  if (i > posi_tab_front_point)
    return i - posi_tab_front_point;
  return i - posi_tab_front_lin;
}

// ------------------------------------------------------------------ nodes of a record

namespace {
// Whether every word of the record is an integer (an empty record holds none).
bool Que_des_entiers(const std::string& enreg)
{
  // "12 +7 -3" is accepted, while "12 3.5", "12 N4" and a sign standing alone are refused. Only
  // the form is checked; whether the node exists is tested later, when the number is read.
  std::istringstream flot(enreg);
  std::string mot;
  bool un = false;
  while (flot >> mot) {
    std::size_t k = (mot[0] == '+' || mot[0] == '-') ? 1 : 0;
    if (k == mot.size()) return false;
    for (; k < mot.size(); ++k)
      if (mot[k] < '0' || mot[k] > '9') return false;
    un = true;
  }
  return un;
}
}  // namespace

// Fills the node table in place, crossing records when the list is long. It returns only with all
// nbne entries set; each error leaves through an exception, with the entries not yet read still
// null.
void Element::Lecture_noeuds(UtilLecture* entreePrinc, Tableau<Noeud*>* tabMaillageNoeud, int nbne,
                              const char* classe)
{
  Tableau<Noeud*>& tab = Tab_noeud();
  tab.Change_taille(nbne);
  for (int i = 1; i <= nbne; i++) tab(i) = nullptr;
  // where the element's record stands, for the message of a list cut short
  const std::string enregistrement = entreePrinc->ligne_filtree;
  const std::string fichier = entreePrinc->Nom_fichier_courant();
  const int ligne = entreePrinc->Numero_ligne_courante();
  // The index advances only when a node is stored. If 8 nodes are needed and the record gives 5,
  // the sixth read fails at the end of the record, i stays at 6, and the same read is repeated on
  // the next record.
  for (int i = 1; i <= nbne;) {
    // the stream is rebuilt at each new record
    std::istream& flot = *entreePrinc->flot_donnee;
    int nb = 0;
    // The last number of a record may set the end-of-stream state and still be valid. This is why
    // failure is tested first and the end of the stream only after a failure.
    flot >> nb;
    if (!flot.fail()) {
      if (nb < 1 || nb > tabMaillageNoeud->Taille())
        Refuse_enregistrement(entreePrinc, classe, enregistrement, fichier, ligne,
                              ParaGlob::Francais()
                                  ? "le noeud " + std::to_string(nb) + " n'existe pas dans le maillage (ses noeuds vont de 1 a " +
                                        std::to_string(tabMaillageNoeud->Taille()) + ")"
                                  : "the node " + std::to_string(nb) + " does not exist in the mesh (its nodes go from 1 to " +
                                        std::to_string(tabMaillageNoeud->Taille()) + ")");
      // Reached only with nb inside the table, because Refuse_enregistrement does not return.
      tab(i) = (*tabMaillageNoeud)(nb);
      i++;
    }
    else if (flot.eof()) {
      // the list goes on at the next record: the same node is read again there (a failed
      // extraction gives no number)
      entreePrinc->NouvelleDonnee();
      // a record that goes on with a list holds node numbers only: any other (the next
      // element's record, a reference, a keyword) means that numbers are missing, and is
      // not taken into this element
      if (!Que_des_entiers(entreePrinc->ligne_filtree)) {
        // Only i - 1 nodes have been stored at this point, which is the count given in the
        // message. The record of the element was copied before the loop because ligne_filtree now
        // holds the next one.
        if (ParaGlob::Francais())
          std::cout << "\n *** erreur en lecture de l'element " << Num_elt() << " (" << Geometrie() << " "
                    << Interpolation() << (infos_annexes.empty() ? "" : " ") << infos_annexes << ") : il lui faut " << nbne
                    << " numeros de noeud et son enregistrement n'en donne que " << i - 1
                    << "\n enregistrement de l'element, fichier " << fichier << " ligne " << ligne << " : "
                    << enregistrement << "\n l'enregistrement suivant ne continue pas la liste des noeuds : ";
        else
          std::cout << "\n *** error in reading the element " << Num_elt() << " (" << Geometrie() << " "
                    << Interpolation() << (infos_annexes.empty() ? "" : " ") << infos_annexes << "): it needs " << nbne
                    << " node numbers and its record gives only " << i - 1 << "\n record of the element, file "
                    << fichier << " line " << ligne << " : " << enregistrement
                    << "\n the next record does not go on with the list of nodes: ";
        std::cout << entreePrinc->ligne_filtree << "\n " << classe << "::LectureDonneesParticulieres" << std::endl;
        entreePrinc->MessageBuffer("** lecture des noeuds d'un element **");
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
    }
    else {
      // a word that is not a whole number where a node number is expected
      flot.clear();
      std::string mot;
      // The stream was cleared just above; still in its failed state it would give no word for the
      // message.
      flot >> mot;
      Refuse_enregistrement(entreePrinc, classe, enregistrement, fichier, ligne,
                            ParaGlob::Francais()
                                ? "le mot \"" + mot + "\" lu a la place du numero de noeud " + std::to_string(i) +
                                      " n'est pas un numero de noeud (un entier)"
                                : "the word \"" + mot + "\" read in place of the node number " + std::to_string(i) +
                                      " is not a node number (an integer)");
    }
  }
  // the record ends with the list: a number left over is a node too many (the kind or the
  // list is wrong), not to be dropped silently
  std::string reste;
  // Looks only at what remains of the record that held the last node, so following records are not
  // examined. With 8 nodes expected, a ninth word is refused whether or not it is a number.
  if (*entreePrinc->flot_donnee >> reste)
    Refuse_enregistrement(entreePrinc, classe, enregistrement, fichier, ligne,
                          ParaGlob::Francais()
                              ? "il lui faut " + std::to_string(nbne) + " numeros de noeud et son enregistrement en "
                                "donne davantage (\"" + reste + "\" est de trop)"
                              : "it needs " + std::to_string(nbne) + " node numbers and its record gives more (\"" +
                                    reste + "\" is too many)");
}

// Common exit for an unknown node, a wrong word and a surplus one. File, line and record are those
// where the element begins, even if the faulty word stands on a continuation record.
void Element::Refuse_enregistrement(UtilLecture* entreePrinc, const char* classe, const std::string& enregistrement,
                                     const std::string& fichier, int ligne, const std::string& raison)
{
  if (ParaGlob::Francais())
    std::cout << "\n *** erreur en lecture de l'element " << Num_elt() << " (" << Geometrie() << " " << Interpolation()
              << (infos_annexes.empty() ? "" : " ") << infos_annexes << ") : " << raison
              << "\n enregistrement de l'element, fichier " << fichier << " ligne " << ligne << " : " << enregistrement;
  else
    std::cout << "\n *** error in reading the element " << Num_elt() << " (" << Geometrie() << " " << Interpolation()
              << (infos_annexes.empty() ? "" : " ") << infos_annexes << "): " << raison
              << "\n record of the element, file " << fichier << " line " << ligne << " : " << enregistrement;
  std::cout << "\n " << classe << "::LectureDonneesParticulieres" << std::endl;
  entreePrinc->MessageBuffer("** lecture des noeuds d'un element **");
  // Thrown on every path, which the noreturn declaration promises and the callers in
  // Lecture_noeuds count on.
  throw UtilLecture::ErrNouvelleDonnee(-1);
}
