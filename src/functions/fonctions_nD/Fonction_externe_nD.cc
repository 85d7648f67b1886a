/*
 * Defines a multi-variable function whose values come from an external program reached through two
 * named pipes, one for the request and one for the reply. The definition arrives by constructor,
 * by keyword block in the data, or from a restart record. Each of these routes sizes tab_fVal from
 * the three lists of arguments and valeurs_retour from the declared number of results. Both sizes
 * are held to Tab_car_double_int::nb_reels_maxi, the capacity of one exchange. The two reading
 * routes initialise the pipes as their last step, once the definition has been accepted.
 */
#include "functions/fonctions_nD/Fonction_externe_nD.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "containers/Contient.h"
#include "functions/fonctions_nD/ErrCalculFct_nD.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"

namespace {

// Used in two ways by the reading loop: searched for anywhere in the current line to end the loop,
// and compared with a whole word once it has been extracted.
const char* const mot_fin = "fin_parametres_fonction_externe_";
const char* const titre_lecture = "**Fonction_externe_nD::LectureDonneesParticulieres**";

// Shows the input buffer under the reader's title, then throws; it never returns, so callers need
// no return or else after it.
[[noreturn]] void ErreurLectureExterne(UtilLecture* entreePrinc)
{
  entreePrinc->MessageBuffer(titre_lecture);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// Global quantity registered under that name in the single ParaGlob, null when none.
bool EstGlobaleNommee(const std::string& nom)
{
  // The null test must stay on the left: && stops there, so param is not dereferenced before the
  // ParaGlob exists. In that case no name counts as a named global.
  return ParaGlob::param != nullptr && ParaGlob::param->GrandeurGlobal(nom) != nullptr;
}

}  // namespace

// ------------------------------------------------------------------ construction

Fonction_externe_nD::Fonction_externe_nD(const std::string& nom)
    : Fonction_nD(nom, FONCTION_EXTERNE_ND),
      envoi(nom + Suffixe_envoi()),
      reception(nom + Suffixe_reception()),
      tubes_admissibles(Tube_nomme::Nom_de_caracteres_surs(nom))
{
}

// Takes a complete definition, with m results. The cells are sized first because the check on the
// limit reads tab_fVal.Taille().
Fonction_externe_nD::Fonction_externe_nD(const std::string& nom, const Tableau<std::string>& nom_var,
                                         const Tableau<Enum_GrandeurGlobale>& enu_glob,
                                         const Tableau<std::string>& nom_glob, int m)
    : Fonction_nD(nom, nom_var, enu_glob, nom_glob, FONCTION_EXTERNE_ND),
      envoi(nom + Suffixe_envoi()),
      reception(nom + Suffixe_reception()),
      tubes_admissibles(Tube_nomme::Nom_de_caracteres_surs(nom))
{
  Dimensionne_parametres();
  if (m < 1 || m > Tab_car_double_int::nb_reels_maxi || tab_fVal.Taille() > Tab_car_double_int::nb_reels_maxi)
  {
    std::cout << "\n ** erreur dans la construction de la fonction " << nom
              << " le nombre de parametres d'appel: " << tab_fVal.Taille()
              << " et le nombre de valeurs de retour: " << m
              << " doivent etre au plus " << Tab_car_double_int::nb_reels_maxi
              << " (et au moins 1 valeur de retour) "
              << "\n Fonction_externe_nD::Fonction_externe_nD(... " << std::endl;
    Sortie(1);
  }
  // Reached with m between 1 and nb_reels_maxi; the results start at zero until a reply replaces
  // them.
  valeurs_retour.Change_taille(m, 0.);
}

// The pipe members are rebuilt from their paths rather than copied, so the copy has its own pipe
// objects that designate the same two pipes as the source.
Fonction_externe_nD::Fonction_externe_nD(const Fonction_externe_nD& Co)
    : Fonction_nD(Co),
      envoi(Co.envoi.Chemin()),
      reception(Co.reception.Chemin()),
      tab_fVal(Co.tab_fVal),
      valeurs_retour(Co.valeurs_retour),
      tubes_admissibles(Co.tubes_admissibles)
{
  Construction_index_conteneurs_evoluees();
}

// The type is tested before the static_cast, which would be undefined behaviour on another kind of
// function. Members are then assigned one by one, since a source known only as Fonction_nD gives
// no access to them in the initialiser list.
Fonction_externe_nD::Fonction_externe_nD(const Fonction_nD& Co) : Fonction_nD(Co)
{
  if (Co.Type_Fonction() != FONCTION_EXTERNE_ND)
  {
    std::cout << "\n erreur dans le constructeur de copie pour une  Fonction_externe_nD "
              << " à partir d'une instance générale "
              << "\n Fonction_externe_nD::Fonction_externe_nD(const Fonction_nD& Co) ";
    Sortie(1);
  }
  const Fonction_externe_nD& co = static_cast<const Fonction_externe_nD&>(Co);
  tab_fVal = co.tab_fVal;
  envoi.Change_chemin(co.envoi.Chemin());
  reception.Change_chemin(co.reception.Chemin());
  tubes_admissibles = co.tubes_admissibles;
  valeurs_retour = co.valeurs_retour;
  Construction_index_conteneurs_evoluees();
}

Fonction_externe_nD::~Fonction_externe_nD() = default;

// Forwards to the general assignment so that there is a single copying path. The cast selects the
// overload on Fonction_nD; without it the call would pick this same operator and recurse without
// end.
Fonction_externe_nD& Fonction_externe_nD::operator=(const Fonction_externe_nD& a)
{
  operator=(static_cast<const Fonction_nD&>(a));
  return *this;
}

Fonction_nD& Fonction_externe_nD::operator=(const Fonction_nD& a)
{
  if (a.Type_Fonction() != FONCTION_EXTERNE_ND)
  {
    std::cout << "\n *** erreur d'affectation entre fonction nD " << nom_ref << " et " << a.NomFonction()
              << "\n Fonction_externe_nD::operator= (..." << std::endl;
    Sortie(1);
  }
  // Assigning an object to itself stops here, before its own members are used as both source and
  // target.
  if (&a == this)
    return *this;
  const Fonction_externe_nD& co = static_cast<const Fonction_externe_nD&>(a);
  // The base part goes first, then the members of this class; the index is rebuilt last, when the
  // lists and tables have their new contents.
  Transfert_info(a);
  tab_fVal = co.tab_fVal;
  envoi.Change_chemin(co.envoi.Chemin());
  reception.Change_chemin(co.reception.Chemin());
  tubes_admissibles = co.tubes_admissibles;
  valeurs_retour = co.valeurs_retour;
  Construction_index_conteneurs_evoluees();
  return *this;
}

// Completeness rests on the variables alone and the display flag is ignored. The number of results
// is checked where it is given or read.
bool Fonction_externe_nD::Complet_Fonction(bool) const { return Complet_var(); }

// One cell per argument over the three lists: two local arguments and one enumerated global give 2
// + 1 + 0 = 3 cells. Call it after any change to a list, before tab_fVal is filled or its size
// compared with the limit.
void Fonction_externe_nD::Dimensionne_parametres()
{
  tab_fVal.Change_taille(nom_variables.Taille() + enu_variables_globale.Taille() +
                         nom_variables_globales.Taille());
}

bool Fonction_externe_nD::Mise_a_jour_variables_globales()
{
  // The base update comes first because it can move names between the lists that are counted next.
  // For example, a local name declared twice takes 2 cells, but 1 once it is recognised as a
  // global. The returned flag is the base's own.
  const bool change = Mise_a_jour_variables_globales_interne();
  // a local name declared twice counts once among the globals: the total may shrink
  Dimensionne_parametres();
  return change;
}

// Recovers the name the pipes were built from by cutting the suffix off by length. This relies on
// the path ending with Suffixe_envoi(): "f" followed by the suffix gives back "f".
std::string Fonction_externe_nD::Racine_tubes() const
{
  const std::string& c = envoi.Chemin();
  return c.substr(0, c.size() - std::string(Suffixe_envoi()).size());
}

// ------------------------------------------------------------------ reading

void Fonction_externe_nD::LectDonnParticulieres_Fonction_nD(const std::string& nom, UtilLecture* entreePrinc)
{
  // An empty nom means that the name is still to be read from the current record; otherwise the
  // caller has already read it.
  if (nom.empty())
    *(entreePrinc->flot_donnee) >> nom_ref;
  else
    nom_ref = nom;
  // The flag was set from the name given at construction, and reading nom_ref does not rename the
  // pipes. This is why the message quotes Racine_tubes() as the faulty name.
  if (!tubes_admissibles)
  {
    std::cout << "\n erreur en definition de la fonction externe " << nom_ref
              << " : le nom " << Racine_tubes() << " doit former le nom de ses tubes nommes,"
              << " il ne peut contenir que les caracteres A-Z a-z 0-9 _ . - et ne doit pas commencer par .. "
              << std::endl;
    ErreurLectureExterne(entreePrinc);
  }
  entreePrinc->NouvelleDonnee();
  // Size 0 stands for "nb_double_ret_ not met yet" and also clears the size left by an earlier
  // reading; the check after the loop depends on it.
  valeurs_retour.Change_taille(0);

  std::vector<Enum_GrandeurGlobale> li_enu;
  std::vector<std::string> li_glob, li_loc;
  // The order of the tests decides the kind: enumerated global, then global registered in
  // ParaGlob, then local argument. A name unknown to the first two is therefore accepted as local
  // without any message.
  auto classe = [&](const std::string& n) {
    if (EstUneGrandeurGlobale(n))
      li_enu.push_back(Id_nom_GrandeurGlobale(n));
    else if (EstGlobaleNommee(n))
      li_glob.push_back(n);
    else
      li_loc.push_back(n);
  };

  MotCle motCle(tab_Zero_string());
  std::istream* flot = nullptr;
  std::string nom_lu;
  // The whole line is tested, not the next word, so the loop ends as soon as the end keyword
  // appears anywhere in the current line and whatever is still unread on it is dropped. The end
  // keyword must therefore stand alone on its line.
  while (!Contient(entreePrinc->ligne_filtree, mot_fin))
  {
    // A global keyword here means the block was not closed; stopping now avoids taking the next
    // section of the data for parameters of this function.
    if (motCle.SimotCle(entreePrinc->ligne_filtree))
    {
      std::cout << "\n erreur de lecture des parametres de la fonction externe " << nom_ref
                << " : on n'a pas trouve le mot cle de fin"
                << " fin_parametres_fonction_externe_ et par contre la ligne courante contient un mot cle global  ";
      ErreurLectureExterne(entreePrinc);
    }
    flot = entreePrinc->flot_donnee.get();
    *flot >> nom_lu;
    // A failure at end of stream only means that the line is used up, and the next record is
    // loaded. A failure without end of stream is a true read error.
    if (flot->fail())
    {
      if (!flot->eof())
      {
        std::cout << "\n erreur de lecture inconnue  ";
        ErreurLectureExterne(entreePrinc);
      }
      // When only blanks remain, the extraction leaves nom_lu unchanged, so it still holds the
      // previous keyword. With "un_argument= i un_argument= j" followed by "nb_double_ret_ 1", the
      // third pass finds the line empty, loads the next one and handles nb_double_ret_ at once.
      if (nom_lu != mot_fin)
      {
        entreePrinc->NouvelleDonneeSansInf();
        flot = entreePrinc->flot_donnee.get();
        *flot >> nom_lu;
        if (flot->fail())
        {
          std::cout << "\n erreur de lecture inconnue  ";
          ErreurLectureExterne(entreePrinc);
        }
      }
    }

    if (nom_lu == "un_argument=")
    {
      std::string n;
      *flot >> n;
      if (flot->fail())  // no name after the keyword
      {
        std::cout << "\n erreur de lecture inconnue  ";
        ErreurLectureExterne(entreePrinc);
      }
      classe(n);
    }
    else if (nom_lu == "deb_list_var_")
    {
      // Counts the names of this list only. Up to 199 pass here, but the total number of
      // arguments, once repeated globals are removed, must still fit the exchange limit checked
      // after the loop.
      int nb = 0;
      for (;;)
      {
        std::string n;
        *flot >> n;
        if (!flot->fail() && n == "fin_list_var_")
          break;
        // the end of the record before "fin_list_var_" ends the list as its 200th name does
        if (flot->fail() || ++nb > 199)
        {
          std::cout << "\n erreur de lecture au niveau d'une liste de variable  "
                    << " deb_list_var_ nom1 nom2 ... fin_list_var_";
          ErreurLectureExterne(entreePrinc);
        }
        // Same sorting as for un_argument=, so the two forms can be mixed; local arguments keep
        // the order in which they are read.
        classe(n);
      }
    }
    else if (nom_lu == "permet_affichage_" || nom_lu == "Tenseur_base_ad_hoc_" || nom_lu == "nb_double_ret_")
    {
      // The three keywords are each followed by one integer, hence the common read. Only the
      // number of results is tested here, for its lower bound; its upper bound is tested after the
      // loop.
      int val = 0;
      *flot >> val;
      if (flot->fail())
      {
        std::cout << "\n erreur de lecture inconnue  ";
        ErreurLectureExterne(entreePrinc);
      }
      if (nom_lu == "permet_affichage_")
        permet_affichage = val;
      else if (nom_lu == "Tenseur_base_ad_hoc_")
        absolue = val;
      else if (val < 1)
      {
        std::cout << "\n erreur en lecture du nombre de grandeur en retour de fonction externe "
                  << " qui doit etre >= 1,  on a lu : " << val << std::endl;
        ErreurLectureExterne(entreePrinc);
      }
      else
        valeurs_retour.Change_taille(val, 0.);
    }
    else if (nom_lu != mot_fin)
    {
      // Only an unknown keyword gets here. The end keyword, when the record change above has just
      // loaded it, passes through every branch without effect and the loop test then stops the
      // reading.
      std::cout << "\n erreur en lecture d'un parametre, le mot cle est inconnu "
                << " on a lu : " << nom_lu << std::endl;
      ErreurLectureExterne(entreePrinc);
    }
  }

  if (valeurs_retour.Taille() == 0)
  {
    std::cout << "\n erreur en definition de la fonction externe, il manque le dimensionnement du vecteur de retour !! "
              << " qui doit etre >= 1 " << std::endl;
    ErreurLectureExterne(entreePrinc);
  }

  // std::unique removes only neighbouring duplicates, so the sort is required: T, X, T becomes T,
  // T, X and then T, X. The globals thus end up in sorted order, not in the order of the data.
  std::sort(li_enu.begin(), li_enu.end());
  li_enu.erase(std::unique(li_enu.begin(), li_enu.end()), li_enu.end());
  std::sort(li_glob.begin(), li_glob.end());
  li_glob.erase(std::unique(li_glob.begin(), li_glob.end()), li_glob.end());
  // Tableau counts from 1 and std::vector from 0, hence the + 1 in these copies.
  enu_variables_globale.Change_taille(static_cast<int>(li_enu.size()));
  for (std::size_t i = 0; i < li_enu.size(); ++i)
    enu_variables_globale(static_cast<int>(i) + 1) = li_enu[i];
  nom_variables_globales.Change_taille(static_cast<int>(li_glob.size()));
  for (std::size_t i = 0; i < li_glob.size(); ++i)
    nom_variables_globales(static_cast<int>(i) + 1) = li_glob[i];
  // Local arguments are neither sorted nor reduced: their declaration order is kept and a name
  // given twice takes two cells.
  nom_variables.Change_taille(static_cast<int>(li_loc.size()));
  for (std::size_t i = 0; i < li_loc.size(); ++i)
    nom_variables(static_cast<int>(i) + 1) = li_loc[i];

  Dimensionne_parametres();
  // Possible only now, as the number of cells is known once duplicate globals are gone. The
  // message spells out 115, so it has to follow nb_reels_maxi if that constant changes.
  if (tab_fVal.Taille() > Tab_car_double_int::nb_reels_maxi)
  {
    std::cout << "\n ** erreur dans la construction de la fonction " << nom_ref
              << " le nombre de parametres d'appel:" << tab_fVal.Taille()
              << " est superieur a 115 = la limite superieur autorisee " << std::endl;
    Affiche(0);
    throw ErrCalculFct_nD();
  }
  // the reply must fit the exchange record as the request does
  if (valeurs_retour.Taille() > Tab_car_double_int::nb_reels_maxi)
  {
    std::cout << "\n ** erreur dans la construction de la fonction " << nom_ref
              << " le nombre de valeurs de retour:" << valeurs_retour.Taille()
              << " est superieur a 115 = la limite superieur autorisee " << std::endl;
    Affiche(0);
    throw ErrCalculFct_nD();
  }

  Construction_index_conteneurs_evoluees();
  if (permet_affichage > 6)
    std::cout << "\n == >>> lecture donnees particuliere de la fct:  " << nom_ref << ") "
              << " operations finales: ";
  Definition_depend_M();
  Definition_depend_temps();
  // Kept last: every rejected definition has thrown before this point, so the pipes are not
  // initialised for a function that cannot be used.
  InitialisationPipesNommes();
}

// ------------------------------------------------------------------ display

void Fonction_externe_nD::Affiche_arguments() const
{
  std::cout << "  \n arguments= " << nom_variables;
  std::cout << "  \n variables_globales_en_enumere= " << "taille " << enu_variables_globale.Taille() << "  ";
  for (int i = 1; i <= enu_variables_globale.Taille(); ++i)
    std::cout << Nom_GrandeurGlobale(enu_variables_globale(i)) << " ";
  std::cout << "  \n variables_globales_en_string= " << "taille " << nom_variables_globales.Taille() << "  ";
  for (int i = 1; i <= nom_variables_globales.Taille(); ++i)
    std::cout << nom_variables_globales(i) << " ";
}

void Fonction_externe_nD::Affiche(int niveau) const
{
  std::cout << " Fonction_externe_nD " << nom_ref;
  Affiche_arguments();
  std::cout << "\n taille vecteur de retour: " << valeurs_retour.Taille()
            << "\n f(x)= fonction utilisateur externe, dialogue via des pipes nommes"
            << "\n pipe d'envoi:  " << envoi.Chemin() << " , pipe de reception: " << reception.Chemin();
  Affiche_interne(niveau);
  // Above level 0 the contents of the last exchange are added; before any evaluation the results
  // show the zeros they were sized with.
  if (niveau > 0)
  {
    std::cout << "\n derniers parametres d'appel: ";
    for (int k = 1; k <= tab_fVal.Taille(); ++k)
      std::cout << " para(" << k << ")= " << tab_fVal(k);
    std::cout << "\n dernieres valeurs de retour de la fonction: " << valeurs_retour;
  }
  std::cout << "\n ----- fin fonction Fonction_externe_nD ----- ";
}

// ------------------------------------------------------------------ restart record

void Fonction_externe_nD::Ecriture_base_info(std::ostream& sort, int cas)
{
  // Only case 1 has a record. Lecture_base_info makes the same test, so for any other case nothing
  // is written and nothing is expected.
  if (cas != 1)
    return;
  sort << "\n <FONCTION_EXTERNE_ND>  " << " Fonction_externe_nD ";
  Ecrit_base_info(sort, cas);
  // After the base part, only the number of results is added, not their values. Label, number and
  // closing tag must keep this order, because the reader takes them word by word.
  sort << "\n taille_vecteur_de_retour: " << valeurs_retour.Taille() << " "
       << "\n </FONCTION_EXTERNE_ND> \n";
}

void Fonction_externe_nD::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  std::string mot;
  // The first word, the opening tag, is overwritten by the second, the class name, which is the
  // one checked.
  ent >> mot >> mot;
  if (mot != "Fonction_externe_nD")
  {
    std::cout << "\n Fonction_externe_nD::Lecture_base_info(... ";
    Sortie(1);
  }
  Lect_base_info(ent, cas);
  ent >> mot;
  if (mot != "taille_vecteur_de_retour:")
  {
    std::cout << "\n erreur en lecture sur base info du nombre de grandeur en retour de fonction externe "
              << " on a lu : " << mot << " alors que l'on attendait: taille_vecteur_de_retour:"
              << "\n Fonction_externe_nD::Lecture_base_info(..." << std::endl;
    Sortie(1);
  }
  int m = 0;
  ent >> m;
  // A failed extraction is rejected as well as a number out of range, before m is used as a size.
  if (ent.fail() || m < 1 || m > Tab_car_double_int::nb_reels_maxi)
  {
    std::cout << "\n erreur en lecture sur base info du nombre de grandeur en retour de fonction externe "
              << " on a lu : " << m << " alors qu'il doit etre entre 1 et " << Tab_car_double_int::nb_reels_maxi
              << "\n Fonction_externe_nD::Lecture_base_info(..." << std::endl;
    Sortie(1);
  }
  valeurs_retour.Change_taille(m, 0.);
  ent >> mot;  // </FONCTION_EXTERNE_ND>
  // Needs the argument lists restored by Lect_base_info above. The limit is then checked as for
  // the data file, except that here an excess stops the run instead of throwing.
  Dimensionne_parametres();
  if (tab_fVal.Taille() > Tab_car_double_int::nb_reels_maxi)
  {
    std::cout << "\n erreur en lecture sur base info de la fonction externe " << nom_ref
              << " le nombre de parametres d'appel:" << tab_fVal.Taille()
              << " est superieur a 115 = la limite superieur autorisee "
              << "\n Fonction_externe_nD::Lecture_base_info(..." << std::endl;
    Sortie(1);
  }
  Definition_depend_M();
  Definition_depend_temps();
  Construction_index_conteneurs_evoluees();
  InitialisationPipesNommes();
}

// Writes nothing: both arguments are ignored and no schema is produced for this kind of function.
void Fonction_externe_nD::SchemaXML_Fonctions_nD(std::ostream&, Enum_IO_XML) {}

// ------------------------------------------------------------------ command template

void Fonction_externe_nD::Info_commande_Fonctions_nD(UtilLecture& entreePrinc)
{
  std::cout << "\n cas de la fonction Fonction_externe_nD : "
            << " \ndefinition standart (rep o) ou documentation exhaustive (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  std::ostream* s = entreePrinc.Commande_pointInfo();
  // Without an output stream the template is abandoned, although the question has already been
  // asked.
  if (s == nullptr)
    return;
  std::ostream& sort = *s;
  sort << "\n#......................................................................";
  // The letter o in either case, or the digit 0, gives the short example; any other answer gives
  // the full documentation.
  if (rep == "o" || rep == "O" || rep == "0")
  {
    sort << "\n# exemple de definition d'une fonction Fonction_externe_nD"
         << " qui renvoi une seule valeur (un reel) "
         << "\n exemple_fonct_ext_nD  FONCTION_EXTERNE_ND "
         << "\n   un_argument= i un_argument= j   "
         << "\n   nb_double_ret_  1 "
         << "\n   fin_parametres_fonction_externe_  " << std::endl;
    return;
  }
  // This text describes the exchange format and the keywords to users, so it must follow any
  // change in either. Its sizes for 4 variables and 2 results: the request takes 2 x 4 + 4 x 8 =
  // 40 bytes, the reply 2 x 4 + 2 x 8 = 24, which fits the same 40-byte buffer.
  sort << "\n# exemple de definition d'une fonction Fonction_externe_nD"
       << " qui renvoi une seule valeur (un reel) "
       << "\n# la fonction est calculee par un programme externe qui dialogue avec korvel via deux tubes nommes: "
       << "\n#  - korvel ecrit les variables sur le tube <nom fonction>_envoi_Kv.FIFO "
       << "\n#  - le programme externe lit les variables sur ce tube, calcule la fonction "
       << "\n#    et ecrit sa reponse sur le tube <nom fonction>_reception_Kv.FIFO "
       << "\n#  pendant ce temps le calcul attend la reponse "
       << "\n# format des echanges (binaire) : "
       << "\n#  - envoi: 2 entiers de 4 octets: le nombre de variables et la taille du vecteur de retour, "
       << "\n#    puis un reel de 8 octets par variable "
       << "\n#  - retour: les 2 entiers, puis un reel de 8 octets par valeur de retour "
       << "\n# le nombre maximum de reels echanges est 115 (variables comme valeurs de retour) "
       << "\n# exemple pour 4 variables et 2 valeurs de retour: "
       << "\n#  le programme externe utilise un tampon de 40 octets: une union de 40 char, 5 double et 10 int "
       << "\n#  il ouvre le tube d'envoi en lecture, lit les 40 octets et ferme le tube "
       << "\n#  puis il ouvre le tube de reception en ecriture, ecrit 2 x 8 + 2 x 4 octets "
       << "\n#  (les 2 entiers puis les 2 reels) en une seule ecriture, et ferme le tube "
       << "\n# les arguments se declarent de deux manieres: "
       << "\n#   un_argument= <nom>  (autant de fois que necessaire, plusieurs sur une ligne possible) "
       << "\n#   deb_list_var_ <nom1> <nom2> ... fin_list_var_  (sur une seule ligne) "
       << "\n# le nombre de valeurs de retour est obligatoire (pas de valeur par defaut): nb_double_ret_ <entier> "
       << "\n# le mot cle de fin: fin_parametres_fonction_externe_ doit etre seul sur sa ligne "
       << "\n#"
       << "\n   exemple_fonct_ext_nD  FONCTION_EXTERNE_ND "
       << "\n     un_argument= i un_argument= j   "
       << "\n     nb_double_ret_  1 "
       << "\n   fin_parametres_fonction_externe_  "
       << "\n#"
       << "\n# Tenseur_base_ad_hoc_ <0 ou 1> : 0 (par defaut) les tenseurs sont exprimes dans une base "
       << "\n#   ad hoc orthonormee locale, 1 dans la base globale orthonormee "
       << "\n# permet_affichage_ <entier de 0 a 10> : niveau d'affichage propre a la fonction "
       << "\n#   ces deux parametres sont a donner avant le mot cle de fin "
       << std::endl;
}
