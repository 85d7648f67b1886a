/*
 * Holds the part common to the nD functions: the argument names, their sorting into kinds, and the
 * flags derived from them. Names come from a constructor or from Lecture_variables, which splits
 * them into local names, enumerated globals and named globals.
 * Construction_index_conteneurs_evoluees then derives from the local names the tables that link
 * each name to a scalar, a coordinate, a tensor or another quantity. These tables store ranks in
 * nom_variables and iterators into a list of containers, so they must be rebuilt whenever the
 * local names change. Mise_a_jour_variables_globales_interne does this when it moves names to the
 * globals, and the copy constructor does it for the new object.
 */
#include "functions/fonctions_nD/Fonction_nD.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>
#include <vector>

#include "containers/Contient.h"
#include "enums/Enum_ddl.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "geometry/Coordonnee.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Grandeur_geometrie.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurBH.h"
#include "tensors/ordre2/TenseurHB.h"
#include "tensors/ordre2/TenseurHH.h"

// ------------------------------------------------------------------ construction

Fonction_nD::Fonction_nD(std::string nom, EnumFonction_nD type)
    : typeFonction(type), nom_ref(std::move(nom)), absolue(0), bilan_var_evolue(4), que_var_evoluees(true),
      depend_M(0), depend_Mt(0), depend_M0(0), depend_temps(false), permet_affichage(0), tab_var_arg(nullptr)
{
}

// For a function with local arguments only. The names must be in place before the index tables are
// built, since these are derived from them; the global tables stay empty, so val_glob gets size 0.
Fonction_nD::Fonction_nD(const Tableau<std::string>& nom_var, std::string nom, EnumFonction_nD type)
    : Fonction_nD(std::move(nom), type)
{
  nom_variables = nom_var;
  tab_di.Change_taille(nom_variables.Taille());
  Construction_index_conteneurs_evoluees();
}

// The three tables are taken as given: nothing is sorted, reclassified or stripped of duplicates
// here, unlike in Lecture_variables.
Fonction_nD::Fonction_nD(std::string nom, const Tableau<std::string>& nom_var,
                         const Tableau<Enum_GrandeurGlobale>& enu_glob, const Tableau<std::string>& nom_glob,
                         EnumFonction_nD type)
    : Fonction_nD(std::move(nom), type)
{
  nom_variables = nom_var;
  enu_variables_globale = enu_glob;
  nom_variables_globales = nom_glob;
  tab_di.Change_taille(nom_variables.Taille());
  Construction_index_conteneurs_evoluees();
}

// The index tables are not copied but rebuilt from the copied names. tab_var_arg is duplicated
// when it exists, because each object deletes its own in the destructor.
Fonction_nD::Fonction_nD(const Fonction_nD& a)
    : typeFonction(a.typeFonction), nom_ref(a.nom_ref), nom_variables(a.nom_variables), tab_di(a.tab_di),
      enu_variables_globale(a.enu_variables_globale), nom_variables_globales(a.nom_variables_globales),
      absolue(a.absolue), bilan_var_evolue(4), que_var_evoluees(a.que_var_evoluees), tab_para(a.tab_para),
      val_glob(a.val_glob), depend_M(a.depend_M), depend_Mt(a.depend_Mt), depend_M0(a.depend_M0),
      depend_temps(a.depend_temps), permet_affichage(a.permet_affichage),
      tab_var_arg(a.tab_var_arg != nullptr ? new Tableau<double>(*a.tab_var_arg) : nullptr)
{
  // the lists and the iterators into them belong to this object
  Construction_index_conteneurs_evoluees();
}

Fonction_nD::~Fonction_nD() { delete tab_var_arg; }

// ------------------------------------------------------------------ virtual defaults

int Fonction_nD::NbVariable() const
{
  // Counts all arguments whatever their origin: 2 locals, 1 enumerated global and 1 named global
  // give 4. NbVariable_globale leaves out the locals and would give 2.
  return nom_variables.Taille() + enu_variables_globale.Taille() + nom_variables_globales.Taille();
}

int Fonction_nD::NbVariable_globale() const
{
  return enu_variables_globale.Taille() + nom_variables_globales.Taille();
}

std::list<std::string>& Fonction_nD::ListDependanceCourbes(std::list<std::string>& lico) const
{
  // The caller's list is emptied even though nothing is added, so names from an earlier call do
  // not remain. The same list is returned.
  lico.clear();
  return lico;
}

std::list<std::string>& Fonction_nD::ListDependanceFonctions(std::list<std::string>& lif) const
{
  lif.clear();
  return lif;
}

// Nothing to link by default, in keeping with the two empty dependence lists above.
void Fonction_nD::Lien_entre_fonc_courbe(std::list<Fonction_nD*>&, std::list<Courbe1D*>&) {}

bool Fonction_nD::Complet_var() const
{
  // Looks only at the name and the kind; a function without any argument passes this test.
  return !nom_ref.empty() && typeFonction != AUCUNE_FONCTION_nD;
}

// ------------------------------------------------------------------ argument declarations

bool Fonction_nD::Est_relatif_a_lecture_variable(const std::string& mot)
{
  // The whole word must match, whereas the loop of Lecture_variables also searches for these
  // keywords anywhere in the record.
  return mot == "un_argument=" || mot == "deb_list_var_";
}

namespace {

// Common exit of the reading errors. As it never returns, callers need no code for the case where
// reading would go on with a bad value.
[[noreturn]] void ErreurLectureVariables(UtilLecture* entreePrinc, const std::string& label)
{
  entreePrinc->MessageBuffer(label);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// ", fichier <file> ligne <line>" of the current record.
std::string Lieu(const UtilLecture* entreePrinc)
{
  const bool fr = ParaGlob::Francais();
  return (fr ? ", fichier " : ", file ") + entreePrinc->Nom_fichier_courant() + (fr ? " ligne " : " line ") +
         std::to_string(entreePrinc->Numero_ligne_courante());
}

// Global quantity registered under that name in the single ParaGlob, null when none.
const TypeQuelconque* GlobaleNommee(const std::string& nom)
{
  // The lookup may be asked for before the single ParaGlob exists; the name then counts as not
  // registered.
  if (ParaGlob::param == nullptr)
    return nullptr;
  return ParaGlob::param->GrandeurGlobal(nom);
}

// Quantity standing for a tensor family: a zero tensor of the space dimension, in the
// variance of the identifier (a quantity refuses a value of another kind).
TypeQuelconque TenseurNul(EnumTypeQuelconque id, Enum_ddl enu, int dim)
{
  // The variance comes from the identifier, and any type other than HH, BH or HB gives a BB
  // tensor. The unique_ptr frees the temporary tensor once the returned quantity has been built.
  switch (Type_de_grandeur_associee(id))
  {
    case TENSEURHH:
    {
      std::unique_ptr<TenseurHH> t(NevezTenseurHH(dim, 0.));
      return TypeQuelconque(id, enu, Grandeur_TenseurHH(*t));
    }
    case TENSEURBH:
    {
      std::unique_ptr<TenseurBH> t(NevezTenseurBH(dim, 0.));
      return TypeQuelconque(id, enu, Grandeur_TenseurBH(*t));
    }
    case TENSEURHB:
    {
      std::unique_ptr<TenseurHB> t(NevezTenseurHB(dim, 0.));
      return TypeQuelconque(id, enu, Grandeur_TenseurHB(*t));
    }
    default:
    {
      std::unique_ptr<TenseurBB> t(NevezTenseurBB(dim, 0.));
      return TypeQuelconque(id, enu, Grandeur_TenseurBB(*t));
    }
  }
}

}  // namespace

// Reads a whole word and then converts it, so that a number followed by other characters is
// refused: "12" gives 12, while "3.5" stops at the point and "12a" at the letter, both errors. A
// missing word leaves mot empty and is refused too.
int Fonction_nD::Lit_entier(UtilLecture* entreePrinc, const std::string& mot_cle, const std::string& label)
{
  std::string mot;
  *(entreePrinc->flot_donnee) >> mot;
  const char* debut = mot.c_str();
  char* fin = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would make a
  // good number look out of range.
  errno = 0;
  const long v = std::strtol(debut, &fin, 10);
  // The int limits are tested as well as ERANGE because long may be wider than int: 2147483648 can
  // fit a long without fitting a 32-bit int.
  if (mot.empty() || fin == debut || *fin != '\0' || errno == ERANGE || v < std::numeric_limits<int>::min()
      || v > std::numeric_limits<int>::max())
  {
    std::cout << "\n erreur en lecture de la valeur de " << mot_cle << ", on attendait un entier et on a lu: " << mot;
    ErreurLectureVariables(entreePrinc, label);
  }
  return static_cast<int>(v);
}

// Reports the word with its function, file, line and record, then throws through
// ErreurLectureVariables, so control does not come back to the caller.
void Fonction_nD::Mot_inconnu(UtilLecture* entreePrinc, const std::string& mot, const std::string& label) const
{
  const bool fr = ParaGlob::Francais();
  std::cout << "\n erreur en lecture d'un parametre, le mot cle est inconnu  on a lu : " << mot << " (fonction " << nom_ref
            << " " << Nom_Fonction_nD(typeFonction) << ")" << (fr ? ", fichier " : ", file ")
            << entreePrinc->Nom_fichier_courant() << (fr ? " ligne " : " line ") << entreePrinc->Numero_ligne_courante()
            << "\n enregistrement lu : " << entreePrinc->ligne_filtree << std::endl;
  ErreurLectureVariables(entreePrinc, label);
}

void Fonction_nD::Fin_entete(UtilLecture& entreePrinc, const std::string& nom, EnumFonction_nD type)
{
  const std::string genre = Nom_Fonction_nD(type);
  // The name "_" marks a function given in place, which has no name of its own to quote; the text
  // then mentions the kind alone.
  entreePrinc.Fin_enregistrement(nom == "_" ? "le type " + genre + " de la fonction donnee en place"
                                            : "le nom " + nom + " et le type " + genre);
}

// nom_lu enters with the word the caller has already read and leaves with the last word read here.
// The index tables are not rebuilt, so they still describe the former names until
// Construction_index_conteneurs_evoluees runs.
void Fonction_nD::Lecture_variables(std::string& nom_lu, UtilLecture* entreePrinc)
{
  // The work lists start from the arguments already present, so a new reading adds to them instead
  // of replacing them.
  std::vector<Enum_GrandeurGlobale> li_enu;
  std::vector<std::string> li_glob, li_loc;
  for (int i = 1; i <= enu_variables_globale.Taille(); ++i)
    li_enu.push_back(enu_variables_globale(i));
  for (int i = 1; i <= nom_variables_globales.Taille(); ++i)
    li_glob.push_back(nom_variables_globales(i));
  for (int i = 1; i <= nom_variables.Taille(); ++i)
    li_loc.push_back(nom_variables(i));

  // The order of the tests decides the kind: an enumerated global wins over a registered one, and
  // a name unknown to both becomes local. A name registered later is moved by
  // Mise_a_jour_variables_globales_interne.
  auto classe = [&](const std::string& nom) {
    if (EstUneGrandeurGlobale(nom))
      li_enu.push_back(Id_nom_GrandeurGlobale(nom));
    else if (GlobaleNommee(nom) != nullptr)
      li_glob.push_back(nom);
    else
      li_loc.push_back(nom);
  };

  MotCle motCle(tab_Zero_string());
  // The first turn uses the word received in nom_lu; reading another one at once would lose it.
  bool premier = true;
  while ((Contient(entreePrinc->ligne_filtree, "un_argument=") || Contient(entreePrinc->ligne_filtree, "deb_list_var_")
          || Est_relatif_a_lecture_variable(nom_lu))
         && nom_lu != "fin_list_var_")
  {
    if (motCle.SimotCle(entreePrinc->ligne_filtree))
    {
      std::cout << "\n erreur de lecture des parametre de definition d'une fonction nD : on n'a pas trouve de mot cle relatif a une variable"
                << " et par contre la ligne courante contient un mot cle global  "
                << " *** a priori il y a une erreur de mise en donnees ! ";
      ErreurLectureVariables(entreePrinc, "** erreur des parametres d'une fonction nD **");
    }
    if (!premier)
      *(entreePrinc->flot_donnee) >> nom_lu;
    premier = false;
    if (entreePrinc->flot_donnee->fail())
    {
      // At the end of a record the failed extraction leaves nom_lu unchanged, so the test below
      // still sees the last word of that record. A failure without end of record is a real stream
      // error.
      if (!entreePrinc->flot_donnee->eof())
      {
        std::cout << "\n erreur de lecture inconnue  ";
        ErreurLectureVariables(entreePrinc, "** erreur2 des parametres d'une fonction nD **");
      }
      // a record ending with a function's end keyword ends the declarations there: the
      // kind's reader takes that record up (the loop's test alone would read it for ever)
      if (Contient(nom_lu, "fin_parametres_fonction_"))
        break;
      entreePrinc->NouvelleDonneeSansInf();
      // Cleared so that the word of the previous record cannot be taken again if the new one
      // yields none.
      nom_lu.clear();
      *(entreePrinc->flot_donnee) >> nom_lu;
    }
    if (nom_lu == "un_argument=")
    {
      std::string nom;
      *(entreePrinc->flot_donnee) >> nom;
      // a declaration without its name would give an empty argument
      if (entreePrinc->flot_donnee->fail())
      {
        std::cout << "\n erreur en lecture des arguments de la fonction " << nom_ref
                  << " : un_argument= n'est pas suivi du nom d'un argument" << Lieu(entreePrinc)
                  << "\n enregistrement lu : " << entreePrinc->ligne_filtree << std::endl;
        ErreurLectureVariables(entreePrinc, "** erreur3 des parametres d'une fonction nD **");
      }
      classe(nom);
      // Keeping the name in nom_lu lets the loop go on, since it is not an end word. Several
      // un_argument= may therefore follow one another on one record or over several.
      nom_lu = nom;
      // When the name was the last word, the next record is loaded now, so the loop condition
      // judges that record and not the one just used up.
      if (entreePrinc->flot_donnee->eof())
        entreePrinc->NouvelleDonneeSansInf();
    }
    else if (nom_lu == "deb_list_var_")
    {
      int nb = 0;
      // The list must open and close on one record and holds at most 199 names; the closing word
      // is not counted. Finding it puts fin_list_var_ in nom_lu, which also ends the outer loop,
      // so a list is the last declaration read.
      for (;;)
      {
        std::string nom;
        *(entreePrinc->flot_donnee) >> nom;
        // a list not closed on its record is the list error, as a 200th name is
        if (entreePrinc->flot_donnee->fail() || (nom != "fin_list_var_" && ++nb >= 200))
        {
          std::cout << "\n erreur de lecture au niveau d'une liste de variable  "
                    << " deb_list_var_ nom1 nom2 ... fin_list_var_ (fonction " << nom_ref << ")" << Lieu(entreePrinc)
                    << "\n enregistrement lu : " << entreePrinc->ligne_filtree << std::endl;
          ErreurLectureVariables(entreePrinc, "** erreur lecture parametre d'une d'une fonction nD ** **");
        }
        if (nom == "fin_list_var_")
        {
          nom_lu = nom;
          break;
        }
        classe(nom);
      }
    }
    // the function's end keyword ends the declarations when the record is read out; no
    // other word belongs to a record of declarations
    else if (nom_lu != "fin_list_var_" && !Contient(nom_lu, "fin_parametres_fonction_"))
    {
      std::cout << "\n erreur en lecture des arguments de la fonction " << nom_ref << " : le mot \"" << nom_lu
                << "\" n'est ni un_argument= ni deb_list_var_" << Lieu(entreePrinc)
                << "\n enregistrement lu : " << entreePrinc->ligne_filtree << std::endl;
      ErreurLectureVariables(entreePrinc, "** erreur des parametres d'une fonction nD **");
    }
  }

  // Globals are sorted and made unique, so their order does not depend on the order of
  // declaration: b, a, b becomes a, b. Locals keep their order and their duplicates, because the
  // caller's arguments are matched to them by position.
  std::sort(li_enu.begin(), li_enu.end());
  li_enu.erase(std::unique(li_enu.begin(), li_enu.end()), li_enu.end());
  std::sort(li_glob.begin(), li_glob.end());
  li_glob.erase(std::unique(li_glob.begin(), li_glob.end()), li_glob.end());
  enu_variables_globale.Change_taille(static_cast<int>(li_enu.size()));
  // The vectors count from 0 and the Tableau from 1, hence the shift.
  for (std::size_t i = 0; i < li_enu.size(); ++i)
    enu_variables_globale(static_cast<int>(i) + 1) = li_enu[i];
  nom_variables_globales.Change_taille(static_cast<int>(li_glob.size()));
  for (std::size_t i = 0; i < li_glob.size(); ++i)
    nom_variables_globales(static_cast<int>(i) + 1) = li_glob[i];
  nom_variables.Change_taille(static_cast<int>(li_loc.size()));
  for (std::size_t i = 0; i < li_loc.size(); ++i)
    nom_variables(static_cast<int>(i) + 1) = li_loc[i];
  // One slot per global in the new tables, enumerated ones first and named ones after.
  val_glob.Change_taille(NbVariable_globale());
}

// ------------------------------------------------------------------ index tables

void Fonction_nD::Construction_index_conteneurs_evoluees()
{
  // Gives each local name a code in type_des_variables: 0 for a plain name, 1 scalar, 2 coordinate
  // component, 3 tensor component, 4 other quantity. A first pass sorts the names and creates the
  // containers; later passes need the finished family tables to set ranks and iterators.
  // Everything is reset first, so it can be called again at any time.
  const int nb_var = nom_variables.Taille();
  const int dim = ParaGlob::Dimension();
  tab_di.Change_taille(nb_var);
  type_des_variables.Change_taille(nb_var);
  li_enu_etendu_scalaire.clear();
  li_equi_Quel_evolue.clear();
  que_var_evoluees = true;

  // The numbers of entries are known only after the pass over the names, so the results are
  // gathered here and copied into the tables afterwards.
  std::vector<Ddl_enum_etendu> ddl;
  std::vector<int> num_ddl, posi, num_quel;
  std::vector<EnumTypeQuelconque> quel;
  std::vector<Ddl_enum_etendu> fam_coor, fam_tens;
  int nb_scal = 0;
  for (int i = 1; i <= nb_var; ++i)
  {
    const std::string& nom = nom_variables(i);
    if (Ddl_enum_etendu::VerifExistence(nom))
    {
      const Ddl_enum_etendu dd(nom);
      ddl.push_back(dd);
      num_ddl.push_back(i);
      switch (dd.TypeDeGrandeur())
      {
        case SCALAIRE:
        case SCALAIRE_ENTIER:
        case SCALAIRE_DOUBLE:
          type_des_variables(i) = 1;
          li_enu_etendu_scalaire.push_back(dd);
          // A scalar's position is its rank among the scalars, and a repeated scalar name gets a
          // rank of its own.
          posi.push_back(++nb_scal);
          break;
        case TENSEUR:
        case TENSEUR_NON_SYM:
        case TENSEURBB:
        case TENSEURHH:
        case TENSEURBH:
        case TENSEURHB:
        case TENSEUR_NON_SYM_BB:
        case TENSEUR_NON_SYM_HH:
        {
          type_des_variables(i) = 3;
          // A placeholder that keeps posi aligned with ddl; the true rank is set once the family
          // tables exist.
          posi.push_back(0);
          const Ddl_enum_etendu f = Ddl_enum_etendu::PremierDdlEnumEtenduFamille(dd);
          // Components of one tensor share one container. Two names of the same family give two
          // entries in ddl but a single zero tensor, and count once in bilan_var_evolue(3).
          if (std::find(fam_tens.begin(), fam_tens.end(), f) == fam_tens.end())
          {
            fam_tens.push_back(f);
            li_equi_Quel_evolue.push_back(TenseurNul(Ddl_enum_etendu::Equivalent_en_grandeur_quelconque(dd), dd.Enum(), dim));
          }
          break;
        }
        case COORDONNEE:
        case COORDONNEEB:
        case COORDONNEEH:
        {
          type_des_variables(i) = 2;
          posi.push_back(0);
          const Ddl_enum_etendu f = Ddl_enum_etendu::PremierDdlEnumEtenduFamille(dd);
          // Same sharing for coordinates: the first component met creates a zero point of the
          // space dimension, and the others of its family reuse it.
          if (std::find(fam_coor.begin(), fam_coor.end(), f) == fam_coor.end())
          {
            fam_coor.push_back(f);
            li_equi_Quel_evolue.push_back(TypeQuelconque(Ddl_enum_etendu::Equivalent_en_grandeur_quelconque(dd),
                                                         dd.Enum(), Grandeur_coordonnee(Coordonnee(dim))));
          }
          break;
        }
        default:
          std::cout << "\nErreur : la grandeur " << nom << " n'est pas pris en compte pour les fonctions nD  !\n"
                    << "\n Fonction_nD::Construction_index_conteneurs_evoluees(.. \n";
          Sortie(1);
      }
    }
    else if (Existe_typeQuelconque(nom))
    {
      // These names have their own pair of tables and do not enter ddl, so they take no rank in
      // num_var_ddl.
      type_des_variables(i) = 4;
      quel.push_back(Id_nomTypeQuelconque(nom));
      num_quel.push_back(i);
    }
    else
    {
      type_des_variables(i) = 0;
      // A single plain name is enough to clear the flag for the whole function; without local
      // names it stays true.
      que_var_evoluees = false;
    }
  }

  // num_var_ddl leads from a rank among the ddl back to the rank in nom_variables. For a scalar, a
  // plain name and a tensor component, the codes are 1, 0, 3 and num_var_ddl is 1, 3.
  const int nb_ddl = static_cast<int>(ddl.size());
  tab_enu_etendu.Change_taille(nb_ddl);
  num_var_ddl.Change_taille(nb_ddl);
  posi_ddl_enum.Change_taille(nb_ddl);
  for (int j = 1; j <= nb_ddl; ++j)
  {
    tab_enu_etendu(j) = ddl[j - 1];
    num_var_ddl(j) = num_ddl[j - 1];
    posi_ddl_enum(j) = posi[j - 1];
  }
  tab_enu_quelconque.Change_taille(static_cast<int>(quel.size()));
  num_var_quelconque.Change_taille(static_cast<int>(quel.size()));
  for (int j = 1; j <= tab_enu_quelconque.Taille(); ++j)
  {
    tab_enu_quelconque(j) = quel[j - 1];
    num_var_quelconque(j) = num_quel[j - 1];
  }
  enu_coor_familles.Change_taille(static_cast<int>(fam_coor.size()));
  for (int j = 1; j <= enu_coor_familles.Taille(); ++j)
    enu_coor_familles(j) = fam_coor[j - 1];
  enu_tens_familles.Change_taille(static_cast<int>(fam_tens.size()));
  for (int j = 1; j <= enu_tens_familles.Taille(); ++j)
    enu_tens_familles(j) = fam_tens[j - 1];

  // Sizes by kind, in order: scalars, coordinate families, tensor families, other quantities.
  // Families are counted, not their components.
  bilan_var_evolue.Change_taille(4);
  bilan_var_evolue(1) = nb_scal;
  bilan_var_evolue(2) = enu_coor_familles.Taille();
  bilan_var_evolue(3) = enu_tens_familles.Taille();
  bilan_var_evolue(4) = tab_enu_quelconque.Taille();

  num_dans_coor.Change_taille(nb_ddl);
  indices_tens.Change_taille(nb_ddl);
  // Completes the entries left at 0: the rank of the family's container, then the place of the
  // component inside it. Scalars keep their rank from the first pass and null indices.
  for (int j = 1; j <= nb_ddl; ++j)
  {
    num_dans_coor(j) = 0;
    indices_tens(j) = Deuxentiers_enu{0, 0};
    const int code = type_des_variables(num_var_ddl(j));
    if (code == 3)
    {
      posi_ddl_enum(j) = enu_tens_familles.Contient(Ddl_enum_etendu::PremierDdlEnumEtenduFamille(tab_enu_etendu(j)));
      indices_tens(j) = IJind(tab_enu_etendu(j).Enum(), ParaGlob::NbCompTens());
    }
    else if (code == 2)
    {
      posi_ddl_enum(j) = enu_coor_familles.Contient(Ddl_enum_etendu::PremierDdlEnumEtenduFamille(tab_enu_etendu(j)));
      num_dans_coor(j) = Indice_coor(tab_enu_etendu(j).Enum(), dim);
    }
  }

  it_coor.Change_taille(enu_coor_familles.Taille());
  it_tens.Change_taille(enu_tens_familles.Taille());
  for (int j = 1; j <= nb_ddl; ++j)
  {
    const int code = type_des_variables(num_var_ddl(j));
    if (code != 2 && code != 3)
      continue;
    // The key carries the identifier without a value. Each component must lead to the same
    // quantity as the one that created its family's container, otherwise the search fails and the
    // run stops.
    const TypeQuelconque cle(Ddl_enum_etendu::Equivalent_en_grandeur_quelconque(tab_enu_etendu(j)));
    auto il = std::find(li_equi_Quel_evolue.begin(), li_equi_Quel_evolue.end(), cle);
    if (il == li_equi_Quel_evolue.end())
    {
      std::cout << "\n *** erreur d'adressage dans " << "Fonction_nD::Construction_index_conteneurs_evoluees()";
      Affiche(0);
      Sortie(1);
    }
    // Components of one family write the same iterator to the same slot. The iterators point into
    // li_equi_Quel_evolue, so clearing that list requires this pass to be run again.
    if (code == 2)
      it_coor(posi_ddl_enum(j)) = il;
    else
      it_tens(posi_ddl_enum(j)) = il;
  }

  // One slot for each ddl and each other quantity; plain names have none.
  tab_para.Change_taille(nb_ddl + tab_enu_quelconque.Taille());
  // sized here too, so that no path reaches an evaluation with a short table
  val_glob.Change_taille(NbVariable_globale());
}

// ------------------------------------------------------------------ dependence flags

void Fonction_nD::Definition_depend_M()
{
  // The three indicators first count the distinct local names tied to the current position, to the
  // one at t and to the one at t=0. The last loop turns a count into -1 when it covers all the
  // local names.
  depend_M = depend_Mt = depend_M0 = 0;
  if (permet_affichage > 6)
    std::cout << "\n == >>> Fonction_nD::Definition_depend_M ( fct= " << nom_ref << ") ";
  std::vector<std::string> vus;
  for (int i = 1; i <= nom_variables.Taille(); ++i)
  {
    const std::string& nom = nom_variables(i);
    // A repeated name is counted once, so duplicates can neither exceed the dimension nor distort
    // the comparison with the number of variables.
    if (std::find(vus.begin(), vus.end(), nom) != vus.end())
      continue;
    vus.push_back(nom);
    if (ExisteEnum_ddl(nom))
    {
      if (permet_affichage > 7)
        std::cout << "\n cas d'un ddl de base: nom_variables(" << i << ") = " << nom;
      if (Meme_famille(Id_nom_ddl(nom), X1))
      {
        ++depend_M;
        if (permet_affichage > 7)
          std::cout << " depend_M += 1 ";
      }
    }
    else if (Ddl_enum_etendu::VerifExistence(nom))
    {
      // The family is reduced to its first member, so testing that one name covers all the
      // components.
      const std::string famille = Ddl_enum_etendu::PremierDdlEnumEtenduFamille(Ddl_enum_etendu(nom)).Nom_plein();
      if (permet_affichage > 7)
        std::cout << "\n cas d'un ddl etendu relatif a t=0 ou t : nom_variables(" << i << ") = " << nom;
      if (famille == "X1_t")
      {
        ++depend_Mt;
        if (permet_affichage > 7)
          std::cout << " depend_Mt += 1 ";
      }
      else if (famille == "X1_t0")
      {
        ++depend_M0;
        if (permet_affichage > 7)
          std::cout << " depend_M0 += 1 ";
      }
    }
  }
  // Counts the distinct local names of every kind; global quantities are not included.
  const int n_ind = static_cast<int>(vus.size());
  if (permet_affichage > 6)
    std::cout << "\n nb de variables independantes : " << n_ind << " ";
  const int d = ParaGlob::Dimension();
  struct Code
  {
    int* c;
    const char* message;
  };
  const Code codes[3] = {{&depend_M, "\n **** erreur le nombre de composante de dependance a M_tdt "},
                         {&depend_Mt, "\n **** erreur le nombre de composante de dependance a M_t"},
                         {&depend_M0, "\n **** erreur le nombre de composante de dependance a M_t=0 : "}};
  for (const Code& k : codes)
  {
    // A zero must be skipped: with no local name n_ind is also 0, and the comparison below would
    // turn the absence of dependence into -1.
    if (*k.c <= 0)
      continue;
    if (*k.c > d)
    {
      std::cout << k.message << *k.c << " est plus grand que la dimension " << d << " de l'espace !! "
                << "\n Fonction_nD::Definition_depend_M() ";
      Sortie(1);
    }
    // In dimension 3, three names of the X1 family alone give 3 == 3, hence -1. Two of them with a
    // plain name give 2 against 3, and the indicator stays at 2.
    if (*k.c == n_ind)
      *k.c = -1;
  }
  if (permet_affichage > 6)
    std::cout << "\n == >>> Fonction_nD::Definition_depend_M : valeur des indicateurs finaux "
              << "\n pour memoire: = 0 -> la fct ne depend pas de la position "
              << " = -1 : la fct depend que de la position "
              << " > 0 : la fct depend de la position mais pas seulement "
              << "\n depend_M = " << depend_M << ",depend_Mt = " << depend_Mt << ", depend_M0 = " << depend_M0 << " ";
}

void Fonction_nD::Definition_depend_temps()
{
  // Only the enumerated globals are searched; Contient gives 0 when the time is not among them.
  depend_temps = enu_variables_globale.Contient(temps_courant) != 0;
}

// ------------------------------------------------------------------ late global variables

bool Fonction_nD::Mise_a_jour_variables_globales_interne()
{
  // Separates the local names now registered in ParaGlob from those that stay local. With locals
  // a, b, c and global g, registering b leaves a, c as locals and makes the globals b, g.
  std::vector<std::string> nouvelles, locales;
  for (int i = 1; i <= nom_variables.Taille(); ++i)
  {
    const std::string& nom = nom_variables(i);
    if (GlobaleNommee(nom) != nullptr)
    {
      if (std::find(nouvelles.begin(), nouvelles.end(), nom) == nouvelles.end())
        nouvelles.push_back(nom);
    }
    else
      locales.push_back(nom);
  }
  const bool change = !nouvelles.empty();
  if (change)
  {
    // The former globals follow the new ones, without duplicates, so their ranks in val_glob may
    // change. Values read before this call must not be used with the new order.
    for (int i = 1; i <= nom_variables_globales.Taille(); ++i)
      if (std::find(nouvelles.begin(), nouvelles.end(), nom_variables_globales(i)) == nouvelles.end())
        nouvelles.push_back(nom_variables_globales(i));
    if (static_cast<int>(nouvelles.size()) < nom_variables_globales.Taille())
    {
      std::cout << "\n erreur changement de taille des variables globales "
                << "\n Fonction_nD::Mise_a_jour_variables_globales_interne() ";
      Sortie(1);
    }
    // The remaining locals move up to fill the gaps, so a caller must now supply fewer arguments,
    // in the same relative order.
    nom_variables.Change_taille(static_cast<int>(locales.size()));
    for (std::size_t i = 0; i < locales.size(); ++i)
      nom_variables(static_cast<int>(i) + 1) = locales[i];
    tab_di.Change_taille(nom_variables.Taille());
    nom_variables_globales.Change_taille(static_cast<int>(nouvelles.size()));
    for (std::size_t i = 0; i < nouvelles.size(); ++i)
      nom_variables_globales(static_cast<int>(i) + 1) = nouvelles[i];
  }
  val_glob.Change_taille(NbVariable_globale());
  // Done even without a change. The ranks held by the index tables refer to nom_variables and
  // would point to wrong names after a removal; the containers start again from zero values.
  Construction_index_conteneurs_evoluees();
  // True tells the caller that the argument counts have moved, so tables sized from them must be
  // sized again.
  return change;
}
