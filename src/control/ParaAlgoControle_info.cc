// Console dialogue of the command-file builder for the control sections.

#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "control/ParaAlgoControle.h"
#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"

namespace
{
// Shortest text that reads back as x: the typed digits are kept, none is invented.
std::string Nb(double x)
{
  // to_chars gives at most 24 characters for a double in its shortest form, so 64 always suffices
  // and r.ec needs no test.
  char tampon[64];
  // Unlike a stream, to_chars ignores locale and stream precision: 0.1 gives "0.1" and 0.00001
  // gives "1e-05", whatever was set on the output before.
  const std::to_chars_result r = std::to_chars(tampon, tampon + sizeof(tampon), x);
  // to_chars writes no terminating zero, so the string has to be built from the two ends and not
  // from tampon alone.
  return std::string(tampon, r.ptr);
}

// Only the exact text "0" or the letter f ends a menu; "00" or "0.0" does not match and goes on to
// the number conversion. The top menu and every group menu share this test, so they are left in
// the same way.
bool EstFin(const std::string& rep) { return Minuscules(rep) == "f" || rep == "0"; }

// The long text is the default refusal of LitReel and LitEntier; the short one is passed
// explicitly by the integer items of the display and geometry groups.
const char* const kNonNumerique = " *** erreur: valeur non numerique !! ";
const char* const kNonNumeriqueCourt = " erreur: valeur non numerique !! ";
const char* const kInviteReel = "\n nouvelle valeur (un reel)  ? ";
const char* const kInviteEntier = "\n nouvelle valeur (un entier)  ? ";

// A real typed on the console; a non-number prints refus and is refused.
bool LitReel(double& x, const char* invite = kInviteReel, const char* refus = kNonNumerique)
{
  std::cout << invite;
  const std::string rep = lect_chaine();
  std::cout << " valeur lue =" << rep;
  // The text is tested before it is converted, and x is assigned only after the test has passed.
  // Callers rely on this: they hand over a member directly, and a refused answer leaves its former
  // value in place.
  if (!isNumeric(rep.c_str(), 10))
  {
    std::cout << refus;
    return false;
  }
  x = ChangeReel(rep);
  return true;
}

// An integer typed on the console (a number, its integer part kept); a number beyond the
// range of int is refused.
bool LitEntier(int& n, const char* invite = kInviteEntier, const char* refus = kNonNumerique)
{
  // The answer goes through a local double, so n is written only once both the number test and the
  // range test have passed.
  double x = 0.;
  if (!LitReel(x, invite, refus))
    return false;
  // trunc cuts toward zero: 2.7 gives 2 and -2.7 gives -2. Cutting before the range test lets a
  // value whose integer part still fits be accepted.
  const double t = std::trunc(x);
  // Converting a double outside the range of int is undefined behaviour, so this test must come
  // before the cast; 3000000000 stops here with 32-bit int. The condition is a negated acceptance,
  // so a NaN, for which both comparisons are false, is refused as well.
  if (!(t >= std::numeric_limits<int>::min() && t <= std::numeric_limits<int>::max()))
  {
    std::cout << " *** erreur: valeur hors des bornes d'un entier !! ";
    return false;
  }
  n = static_cast<int>(t);
  return true;
}

// A yes/no answer: any number other than 0 is yes; always accepted.
bool LitOuiNon(bool& b)
{
  std::cout << "\n nouvelle valeur (un entier 1(=true) ou 0(=false) )  ? ";
  // 0.5 or -1 counts as yes here. As the function returns true in all cases, the item is marked
  // after any answer, even one that leaves the value as it was.
  b = lect_double() != 0.;
  std::cout << " valeur lue =" << (b ? 1 : 0);
  return true;
}

// 1 or 0 only.
bool LitUnOuZero(bool& b, const char* invite)
{
  std::cout << invite;
  const std::string rep = lect_chaine();
  std::cout << " valeur lue =" << rep;
  // The order inside the test matters: ChangeReel is reached only for a text that isNumeric
  // accepted. The comparison is made on the value, so 0.5 or 2 is refused, where LitOuiNon would
  // take it as yes.
  if (!isNumeric(rep.c_str(), 10) || (ChangeReel(rep) != 0. && ChangeReel(rep) != 1.))
  {
    std::cout << " ** erreur il faut 1 ou 0 ! ";
    return false;
  }
  b = ChangeReel(rep) == 1.;
  return true;
}

// The name of a multi-variable function; it becomes one word of a record, so an empty
// name or one holding blanks is refused.
bool LitNomFonction(std::string& nom)
{
  std::cout << "\n donner le nom de la fonction nD  (un string )  ? ";
  const std::string rep = lect_chaine();
  std::cout << " nom lue =" << rep;
  // The record is built of words separated by blanks, so a name such as "ma fonction" would be
  // split in two when the record is read. The former name is kept on refusal.
  if (rep.empty() || rep.find_first_of(" \t") != std::string::npos)
  {
    std::cout << " *** erreur: un nom de fonction est un mot sans blanc !! ";
    return false;
  }
  nom = rep;
  return true;
}

// A name checked by existe.
bool LitNom(std::string& nom, const char* invite, const char* refus, bool (*existe)(const std::string&))
{
  std::cout << invite;
  const std::string rep = lect_chaine();
  std::cout << " valeur lue =" << rep;
  // Callers turn the name into its enumeration value only after this returns true, so the
  // conversion never receives a name that existe rejected. existe is a plain function pointer,
  // which lets the Existe_Enum functions be passed as they are.
  if (!existe(rep))
  {
    std::cout << refus;
    return false;
  }
  nom = rep;
  return true;
}

// Choice in a numbered list of names laid out one per line, padded to the longest name.
// Returns 0 for "f", an empty answer or a text that is not a number.
int ChoixDansListe(const std::vector<std::string>& noms)
{
  // l becomes the longest size in the list, so l - noms[i].size() below cannot go under zero,
  // which in unsigned arithmetic would ask for a huge padding. An empty list leaves l at 0 and
  // prints only the question.
  size_t l = 0;
  for (const std::string& n : noms)
    l = std::max(l, n.size());
  for (size_t i = 0; i < noms.size(); ++i)
    std::cout << "\n " << noms[i] << std::string(l - noms[i].size(), ' ') << " (" << i + 1 << ")";
  std::cout << "\n ? ";
  const std::string rep = lect_chaine();
  if (rep.empty() || Minuscules(rep) == "f")
    return 0;
  // The number is returned without a range check. The caller has to compare it with the size of
  // its list before indexing, and to subtract 1, because the printed numbers start at 1.
  return ChangeEntier(rep);
}

// The menu of a group, shown until the user leaves it ("f", "0", an empty answer or the end
// of input); demande(i) asks item i and returns true when its answer was accepted. autre, when
// given, takes the answers that are not item numbers first (true: taken). Returns the marks,
// index 1..nb.
std::vector<bool> SousDialogue(int nb, const std::function<void()>& menu, const std::function<bool(int)>& demande,
                               bool contact = false,
                               const std::function<bool(const std::string&)>& autre = nullptr)
{
  // One place more than the number of items, so that item n is marque[n] without a shift; index 0
  // is never set. A mark is not removed later: an item accepted once and then refused keeps its
  // mark, and the value of the accepted answer.
  std::vector<bool> marque(nb + 1, false);
  for (;;)
  {
    std::cout << "\n (0 ou f)  (fin)               ";
    // The menu is rebuilt on each turn from the current values, so an accepted answer shows up in
    // the next display.
    menu();
    const std::string rep = lect_return_defaut(false, "f");
    // Tested before autre and before the conversion, so neither of them sees an answer that ends
    // the dialogue.
    if (EstFin(rep))
      break;
    // Taken answers go straight back to the menu. Without this step a text such as "?" in the
    // contact group would be handled as a number.
    if (autre && autre(rep))
      continue;
    const int n = ChangeEntier(rep);
    if (n == 0)
      continue;  // not a number: the menu again
    // This check is what lets the demande functions treat their default branch as the last item,
    // and index tables with the number they receive.
    if (n < 0 || n > nb)
    {
      std::cout << "\n Erreur on attendait un entier entre 0 et " << nb << " !!, "
                << "\n redonnez une bonne valeur"
                << "\n ou taper f ou 0 pour arreter le programme";
      if (contact)
        std::cout << "\n cas non prevu, recommencer ! ";
      continue;
    }
    // The mark depends on acceptance and not on change: giving again the value already held marks
    // the item too, and its record will be written.
    if (demande(n))
      marque[n] = true;
  }
  return marque;
}

// Each section method calls this before it opens its menu, so a group that is entered and left at
// once still puts its title and column heads in the command file.
void Entete(std::ostream& sort, const char* section)
{
  sort << "\n\n      " << section << " #------------ "
       << "\n#--------------------------- "
       << "\n# PARAMETRE    |  VALEUR   | "
       << "\n#--------------------------- ";
}

// One line of a menu: number, label, current value, mark.
void Ligne(int i, const std::string& label, const std::string& valeur, const char* marque = "")
{
  // Goes to the console only; the records of the command file are written separately, after the
  // group's dialogue has ended.
  std::cout << "\n (" << i << ")  " << label << " (" << valeur << ") " << marque;
}

const char* const kLegende = "\n [c] -> para tres classique [-] para assez courants ";

// Gives the same 1/0 text to the menus and to the records, independently of any boolalpha setting
// of a stream.
std::string Oui(bool b) { return b ? "1" : "0"; }
}  // namespace

// Outer loop of the dialogue. It shows the groups, and each group method runs its own menu, stores
// the accepted answers in this object and then writes the records of its section to the stream
// taken from entree. Groups may be opened in any order and more than once; each visit writes its
// section again with a new title, after what is already in the stream.
void ParaAlgoControle::Info_commande_ParaAlgoControle(UtilLecture& entree)
{
  if (entree.Commande_pointInfo() == nullptr)
  {
    std::cout << "\n *** erreur: pas de fichier de commande en construction "
              << "\n ParaAlgoControle::Info_commande_ParaAlgoControle(... ";
    // The pointer is dereferenced just below, so the code relies on this call not coming back.
    Sortie(1);
  }
  std::ostream& sort = *entree.Commande_pointInfo();
  std::cout << "\n   --- definition des parametres de controle ------       ";
  for (;;)
  {
    // The try block sits inside the loop, so an ordinary exception raised in a group costs only
    // that visit: the message is printed and the group menu is shown again. Values stored before
    // the exception stay in the object.
    try
    {
      std::cout << "\n choix du groupe de controle : " << kLegende << "\n (0 ou f)  (fin)               "
                << "\n (1)  controles generaux pour la resolution de l'equilibre generale [c]"
                << "\n (2)  parametres lies au systeme d'equation lineaire "
                << "\n (3)  parametres lies à la dynamique "
                << "\n (4)  parametres lies à l'affichage des resultats [c]"
                << "\n (5)  parametres lies au contact  "
                << "\n (6)  parametres lies aux energies  "
                << "\n (7)  parametres lies aux calculs geometriques sur les elements  "
                << "\n  ";
      const std::string rep = lect_return_defaut(false, "f");
      // Tested outside the switch because a break in the switch would leave only the switch; here
      // it leaves the loop.
      if (EstFin(rep))
        break;
      const int n = ChangeEntier(rep);
      switch (n)
      {
        case 0: break;  // not a number: the menu again
        case 1: Info_commande_controle(sort); break;
        case 2: Info_commande_systeme_lineaire(sort); break;
        case 4: Info_commande_affichage(sort); break;
        case 5: Info_commande_contact(sort); break;
        case 7: Info_commande_geometrique(sort); break;
        case 3:
        case 6: break;  // no dialogue for these sections
        default:
          std::cout << "\n Erreur on attendait un entier entre 0 et 7 !!, "
                    << "\n redonnez une bonne valeur"
                    << "\n ou taper f ou 0 pour arreter le programme"
                    << "\n le cas " << rep << " n'est pas  traite !!, bizarre, il faut se plaindre !! ";
      }
    }
    catch (...)
    {
      // This has to be the first action of the handler. The catch takes everything, a final stop
      // included, so without it the stop would be swallowed and the menu would come back.
      RelanceSiSortie(false);  // a final stop ends the dialogue
      std::cout << "\n Erreur on attendait un des mots cles proposes !!, "
                << "\n redonnez une bonne valeur"
                << "\n ou taper f ou 0 pour sortir ";
    }
  }
  // The flush pushes the sections to the file at the end of the dialogue, without waiting for the
  // stream to be closed.
  sort << "\n   " << std::flush;
}

// ------------------------------------------------------------------------------- controle

namespace
{
// The position in this list gives the number shown by ChoixDansListe, and the chosen text is
// copied as it stands into norme.nom1. The list is built at the first call and shared afterwards.
// Its length appears again as the bound 14 in the NORME item, so an added name needs that bound
// changed too.
const std::vector<std::string>& NomsNormes()
{
  static const std::vector<std::string> noms = {"Residu/Reaction_et_Residu",
                                                "Residu/Reaction",
                                                "Residu/PVExterne",
                                                "Residu/PVInterne",
                                                "Residu/maxPVI",
                                                "Residu",
                                                "min(Res,Res/Reaction)",
                                                "min(Res,Res/MaX(Reaction_et_PVExterne))",
                                                "E_cinetique/E_statique_ET_ResSurReact",
                                                "E_cinetique/E_statique_ET_Res/Reac_et_Fext",
                                                "E_cinetique",
                                                "Bilan_puissance/Max(puiss)",
                                                "Residu/Reaction_et_Residu",
                                                "fonction_nD:  <un nom de fonction nD> "};
  return noms;
}
}  // namespace

// Works in two steps: the dialogue changes the members and collects the marks, then the records
// are written from the members. The command file therefore holds the last accepted value of an
// item, in a fixed order, however often and in whatever order the items were answered.
void ParaAlgoControle::Info_commande_controle(std::ostream& sort)
{
  Entete(sort, "controle");
  // Captures this and not the values, so that each display reads the members as they are at that
  // moment.
  const auto menu = [this]() {
    std::cout << "\n controles generaux pour la resolution de l'equilibre generale " << kLegende;
    Ligne(1, "SAUVEGARDE (intervalle)", Nb(sauvegarde), "[c]");
    Ligne(2, "SAUVEGARDE (type d'intervalle)", std::to_string(cas_de_sauvegarde));
    Ligne(3, "FORCE_DELTAT_DU_.INFO", Oui(force_deltat));
    Ligne(4, "DELTAtMAXI COEF_PASCRITIQUE", Nb(coef_pas_critique_deltatmaxi));
    Ligne(5, "DELTAtMINI COEF_PASCRITIQUE", Nb(coef_pas_critique_deltatmini));
    Ligne(6, "DELTAtMAXI pas critique DFC", Oui(typeDFC_pas_critique_deltatmaxi));
    Ligne(7, "DELTAtMINI pas critique DFC", Oui(typeDFC_pas_critique_deltatmini));
    Ligne(8, "ITERATIONS", std::to_string(iterations), "[-]");
    Ligne(9, "PRECISION", Nb(precision), "[-]");
    Ligne(10, "PRECTEMPS", Nb(Prectemps()));
    Ligne(11, "NORME", norme.nom1, "[-]");
    Ligne(12, "CINEMATIQUE", Oui(cinematique));
    Ligne(13, "CONV_FORCEE", Oui(conv_forcee));
    Ligne(14, "MULTIPLICATEUR", Nb(multiplicateur));
    Ligne(15, "DELTAt", Nb(Deltat()), "[c]");
    Ligne(16, "TEMPSFIN", Nb(Tempsfin()), "[c]");
    Ligne(17, "MAXINCRE", std::to_string(maxincre), "[-]");
    Ligne(18, "RESTART", std::to_string(restart));
    Ligne(19, "MAX_PUISSANCE", Nb(max_puissance));
    Ligne(20, "LINE_SEARCH", Oui(line_search));
    Ligne(21, "VARIATION_CHARGE_EXTERNE_SUR_RAIDEUR", Oui(var_charge_externe));
    Ligne(22, "VARIATION_VITESSE_DEFORMATION_SUR_RAIDEUR", Oui(var_D));
    Ligne(23, "ajout a la norme", norme.nom1);
    Ligne(24, "DELTAtMAXI", Nb(Deltatmaxi()), "[c]");
    Ligne(25, "DELTAtMINI", Nb(Deltatmini()), "[-]");
    Ligne(26, "MAX_ESSAI_INCRE", std::to_string(max_essai_incre), "[-]");
    std::cout << "\n  ";
  };
  const auto demande = [this](int i) -> bool {
    double x = 0.;
    int n = 0;
    switch (i)
    {
      case 1:
      {
        // LitReel is not used here because an empty answer has its own meaning: it is accepted and
        // gives 1. Any other text that is not a number leaves sauvegarde unchanged.
        std::cout << "\n nouvelle valeur (un entier ou un reel selon de type d'intervalle) (defaut 1)  ? ";
        const std::string rep = lect_chaine();
        std::cout << " valeur lue =" << rep;
        if (rep.empty())
          x = 1.;
        else if (isNumeric(rep.c_str(), 10))
          x = ChangeReel(rep);
        else
        {
          std::cout << kNonNumerique;
          return false;
        }
        sauvegarde = x;
        return true;
      }
      case 2:
      {
        std::cout << "\n (1) type par intervalle d'increment "
                  << "\n (2) type par intervalle de temps "
                  << "\n (3) uniquement l'increment 0 et le dernier increment "
                  << "\n (4) type par intervalle d'increment + le dernier increment "
                  << "\n (5) type par intervalle de temps + le dernier increment \n";
        const std::string rep = lect_chaine();
        std::cout << " valeur lue :" << rep;
        // Exactly one character is required, so "12" or "3 " is refused and not read by its first
        // digit. The digit is then converted by subtracting '0': '4' gives 4.
        if (rep.size() == 1 && rep[0] >= '1' && rep[0] <= '5')
        {
          cas_de_sauvegarde = rep[0] - '0';
          return true;
        }
        std::cout << "\n valeur lue erronee, on concerve la valeur " << cas_de_sauvegarde;
        return false;
      }
      case 3: return LitOuiNon(force_deltat);
      case 4: return LitReel(coef_pas_critique_deltatmaxi);
      case 5: return LitReel(coef_pas_critique_deltatmini);
      case 6: return LitOuiNon(typeDFC_pas_critique_deltatmaxi);
      case 7: return LitOuiNon(typeDFC_pas_critique_deltatmini);
      case 8:
        if (!LitEntier(n))
          return false;
        iterations = n;
        return true;
      case 9: return LitReel(precision);
      case 10:
        if (!LitReel(x))
          return false;
        // Two time objects hold this value. Both are set together so that they do not disagree;
        // TEMPSFIN below follows the same rule.
        Variables_de_temps().precision_temps = x;
        tempo_specifique_algo.precision_temps = x;
        return true;
      case 11:
      {
        std::cout << "\n nouvelle valeur (un nom)  ? ";
        const int c = ChoixDansListe(NomsNormes());
        // A left or empty list returns false, so the norm stays as it was and the item gets no new
        // mark.
        if (c == 0)
          return false;
        // ChoixDansListe does not check the range, so this test protects the index c - 1: answer 1
        // takes element 0 and answer 14 takes element 13.
        if (c >= 1 && c <= 14)
        {
          norme.nom1 = NomsNormes()[c - 1];
          std::cout << " norme enregistree: " << norme.nom1;
          return true;
        }
        std::cout << "\n type incorrect on conserve: " << norme;
        if (norme.nom1 == "fonction_nD:")
        {
          std::cout << " nom de la fonction nD ? ";
          const std::string nom = lect_chaine();
          if (!nom.empty() && nom.find_first_of(" \t") == std::string::npos)
            norme.nom2 = nom;
          std::cout << " valeur lue =" << nom;
        }
        return false;
      }
      case 12: return LitOuiNon(cinematique);
      case 13: return LitOuiNon(conv_forcee);
      case 14: return LitReel(multiplicateur);
      case 15:
        if (!LitReel(x))
          return false;
        // The step is set through a member function, and the menu and the record read it back
        // through Deltat(); the same goes for the maximum and minimum steps of items 24 and 25.
        Change_deltat(x);
        return true;
      case 16:
        if (!LitReel(x))
          return false;
        Variables_de_temps().temps_fin = x;
        tempo_specifique_algo.temps_fin = x;
        return true;
      case 17:
        if (!LitEntier(n))
          return false;
        maxincre = n;
        return true;
      case 18:
        if (!LitEntier(n))
          return false;
        restart = n;
        return true;
      case 19: return LitReel(max_puissance);
      case 20: return LitOuiNon(line_search);
      case 21: return LitOuiNon(var_charge_externe);
      case 22: return LitOuiNon(var_D);
      case 23:
      {
        if (norme.nom1 == "fonction_nD:")
        {
          std::cout << "\n cas d'une norme controlee par une fonction nD, on ne peut pas rajouter d'indication! ";
          return false;
        }
        std::cout << "\n un nom au choix parmi: et_miniVarDdl et_VarRes et_maxiVarDdl ou un blanc  ? ";
        static const std::vector<std::string> ajouts = {"et_miniVarDdl", "et_VarRes", "et_maxiVarDdl"};
        const int c = ChoixDansListe(ajouts);
        if (c == 0)
          return false;
        // The bound is the length of ajouts: a longer list needs a larger bound here.
        if (c >= 1 && c <= 3)
        {
          norme.nom1 += ajouts[c - 1];
          std::cout << " norme enregistree: " << norme;
          return true;
        }
        std::cout << "\n type incorrect on conserve: " << norme;
        return false;
      }
      case 24:
        if (!LitReel(x))
          return false;
        Change_deltatmaxi(x);
        return true;
      case 25:
        if (!LitReel(x))
          return false;
        Change_deltatmini(x);
        return true;
      // Only item 26 arrives here, since SousDialogue lets through 1 to 26 and the other numbers
      // have their own case. A new item has to get its own case and a larger count, both in the
      // SousDialogue call and in the writing loop.
      default:
        if (!LitEntier(n))
          return false;
        max_essai_incre = n;
        return true;
    }
  };
  const std::vector<bool> m = SousDialogue(26, menu, demande);

  // Records follow the order of the item numbers and not the order of the answers. Items that
  // share a record have no case of their own here and are dealt with in the case of their partner
  // or after the loop.
  for (int i = 1; i <= 26; ++i)
  {
    switch (i)
    {
      case 1:
        if (!m[1])
          break;
        sort << "\n SAUVEGARDE ";
        // The kind of interval chooses the words around the value. With an interval of 10, kind 4
        // gives "INTER_INCREMENT 10 DERNIER_CALCUL" and kind 1, which falls in the default, gives
        // the bare 10. Kind 3 has no interval, so no value is written.
        switch (cas_de_sauvegarde)
        {
          case 2: sort << " INTER_TEMPS     " << Nb(sauvegarde); break;
          case 3: sort << " DERNIER_CALCUL  "; break;
          case 4: sort << " INTER_INCREMENT " << Nb(sauvegarde) << " DERNIER_CALCUL "; break;
          case 5: sort << " INTER_TEMPS     " << Nb(sauvegarde) << " DERNIER_CALCUL "; break;
          default: sort << Nb(sauvegarde);
        }
        break;
      case 8: if (m[8]) sort << "\n ITERATIONS  " << iterations; break;
      case 9: if (m[9]) sort << "\n PRECISION   " << Nb(precision); break;
      case 10: if (m[10]) sort << "\n PRECTEMPS   " << Nb(Prectemps()); break;
      case 11:
        // Items 11 and 23 both change norme, so a mark on either one writes the single NORME
        // record with the final content.
        if (m[11] || m[23])
          sort << "\n NORME       " << norme.nom1 << " " << norme.nom2 << " ";
        break;
      case 12: if (m[12]) sort << "\n CINEMATIQUE " << Oui(cinematique); break;
      case 13: if (m[13]) sort << "\n CONV_FORCEE " << Oui(conv_forcee); break;
      case 14: if (m[14]) sort << "\n MULTIPLICATEUR " << Nb(multiplicateur); break;
      case 15:
        // the reader takes FORCE_DELTAT_DU_.INFO only inside the DELTAt record, and takes
        // its presence as 1
        if (m[15] || (m[3] && force_deltat))
        {
          sort << "\n DELTAt      " << Nb(Deltat());
          if (force_deltat)
            sort << " FORCE_DELTAT_DU_.INFO ";
        }
        break;
      case 16: if (m[16]) sort << "\n TEMPSFIN    " << Nb(Tempsfin()); break;
      case 17: if (m[17]) sort << "\n MAXINCRE    " << maxincre; break;
      case 18: if (m[18]) sort << "\n RESTART     " << restart; break;
      case 19: if (m[19]) sort << "\n MAX_PUISSANCE " << Nb(max_puissance); break;
      case 20:
        // the keyword alone switches line search on
        if (m[20] && line_search)
          sort << "\n LINE_SEARCH 1";
        break;
      case 21: if (m[21]) sort << "\n VARIATION_CHARGE_EXTERNE_SUR_RAIDEUR " << Oui(var_charge_externe); break;
      case 22: if (m[22]) sort << "\n VARIATION_VITESSE_DEFORMATION_SUR_RAIDEUR " << Oui(var_D); break;
      case 24: if (m[24]) sort << "\n DELTAtMAXI  " << Nb(Deltatmaxi()); break;
      case 25: if (m[25]) sort << "\n DELTAtMINI  " << Nb(Deltatmini()); break;
      case 26: if (m[26]) sort << "\n MAX_ESSAI_INCRE " << max_essai_incre; break;
      default: break;
    }
  }
  // Items 4 and 6 fill one record: the coefficient is its value and the flag chooses its keyword.
  // An answer to either writes both, so with a coefficient of 0.9, saying yes to item 6 alone
  // gives "DELTAtMAXI COEF_PASCRITIQUE_DFC 0.9". This record is distinct from the one of item 24,
  // which gives the maximum step as a plain number.
  if (m[4] || m[6])
    sort << (typeDFC_pas_critique_deltatmaxi ? "\n DELTAtMAXI COEF_PASCRITIQUE_DFC " : "\n DELTAtMAXI COEF_PASCRITIQUE ")
         << Nb(coef_pas_critique_deltatmaxi);
  // Same pairing for the minimum step, with items 5 and 7.
  if (m[5] || m[7])
    sort << (typeDFC_pas_critique_deltatmini ? "\n DELTAtMINI COEF_PASCRITIQUE_DFC " : "\n DELTAtMINI COEF_PASCRITIQUE ")
         << Nb(coef_pas_critique_deltatmini);
}

// -------------------------------------------------------------------- para_syteme_lineaire

void ParaAlgoControle::Info_commande_systeme_lineaire(std::ostream& sort)
{
  Entete(sort, "para_syteme_lineaire");
  const auto menu = [this]() {
    std::cout << "\n parametres lies au systeme d'equation lineaire " << kLegende;
    Ligne(1, "TYPE_MATRICE", Nom_matrice(type_matrice));
    Ligne(2, "SYMETRIE_MATRICE", Oui(symetrie_matrice));
    Ligne(3, "TYPE_RESOLUTION", Nom_resolution(type_resolution));
    Ligne(4, "TYPE_PRECONDITIONNEMENT", Nom_preconditionnement(type_preconditionnement));
    Ligne(5, "NB_ITER_NONDIRECTE", std::to_string(nb_iter_nondirecte));
    Ligne(6, "TOLERANCE", Nb(tolerance));
    Ligne(7, "NB_VECT_RESTART", std::to_string(nb_vect_restart));
    Ligne(8, "OPTIMISATION_POINTEURS_ASSEMBLAGE", std::to_string(optimisation_pointeur_assemblage), "[-]");
    std::cout << "\n NB: pour les matrices secondaires: voir doc. \n";
  };
  const auto demande = [this](int i) -> bool {
    std::string nom;
    int n = 0;
    switch (i)
    {
      case 1:
        // The name is read into a local string first, so type_matrice changes only after the name
        // has been recognised; the other two name items work alike.
        if (!LitNom(nom, "\n nouveau type de matrice (un nom cf. doc )  ? ",
                    " *** erreur: ce type de matrice n'est pas correcte !! ", Existe_Enum_matrice))
          return false;
        type_matrice = Id_nom_matrice(nom);
        return true;
      case 2: return LitUnOuZero(symetrie_matrice, "\n symetrie de la matrice (1 ou 0 )  ? ");
      case 3:
        if (!LitNom(nom, "\n type de resolution (un nom cf. doc )  ? ",
                    " *** erreur: ce type de resolution n'est pas correcte !! ", Existe_Enum_type_resolution_matri))
          return false;
        type_resolution = Id_nom_resolution(nom);
        return true;
      case 4:
        if (!LitNom(nom, "\n type de preconditionnement (un nom cf. doc )  ? ",
                    " *** erreur: ce type de preconditionnement n'est pas correcte !! ",
                    Existe_Enum_preconditionnement))
          return false;
        type_preconditionnement = Id_nom_preconditionnement(nom);
        return true;
      case 5:
        if (!LitEntier(n, "\n nb iteration pour un methode iterative (un entier)  ? "))
          return false;
        nb_iter_nondirecte = n;
        return true;
      case 6: return LitReel(tolerance, "\n precision de convergence pour un methode iterative (un reel)  ? ");
      case 7:
        if (!LitEntier(n, "\n nb vecteurs sauvegarde pour un methode iterative (un entier)  ? "))
          return false;
        nb_vect_restart = n;
        return true;
      default:
        if (!LitEntier(n, "\n optimisation des pointeurs d'assemblage (1 ou 0)  ? "))
          return false;
        optimisation_pointeur_assemblage = n;
        return true;
    }
  };
  const std::vector<bool> m = SousDialogue(8, menu, demande);
  // The record uses the name that Nom_matrice gives for the stored value, not the text that was
  // typed, so menu and file show the same word.
  if (m[1]) sort << "\n TYPE_MATRICE " << Nom_matrice(type_matrice);
  if (m[2]) sort << "\n SYMETRIE_MATRICE " << Oui(symetrie_matrice);
  if (m[3]) sort << "\n TYPE_RESOLUTION " << Nom_resolution(type_resolution);
  if (m[4]) sort << "\n TYPE_PRECONDITIONNEMENT  " << Nom_preconditionnement(type_preconditionnement);
  if (m[5]) sort << "\n NB_ITER_NONDIRECTE   " << nb_iter_nondirecte;
  if (m[6]) sort << "\n TOLERANCE   " << Nb(tolerance);
  if (m[7]) sort << "\n NB_VECT_RESTART       " << nb_vect_restart;
  if (m[8]) sort << "\n OPTIMISATION_POINTEURS_ASSEMBLAGE " << optimisation_pointeur_assemblage;
}

// -------------------------------------------------------------------------- para_affichage

void ParaAlgoControle::Info_commande_affichage(std::ostream& sort)
{
  Entete(sort, "para_affichage");
  const auto menu = [this]() {
    std::cout << "\n parametres lies a l'affichage des resultats " << kLegende;
    Ligne(1, "FREQUENCE_AFFICHAGE_INCREMENT", std::to_string(frequence_affichage_increment), "[-]");
    Ligne(2, "FREQUENCE_AFFICHAGE_ITERATION", std::to_string(frequence_affichage_iteration), "[-]");
    Ligne(3, "FREQUENCE_SORTIE_FIL_DU_CALCUL (valeur)", Nb(sortie_fil_calcul), "[c]");
    Ligne(4, "FREQUENCE_SORTIE_FIL_DU_CALCUL (type)", std::to_string(cas_de_sortie_fil_calcul));
    Ligne(5, "NB_CHIFFRE_POUR_DOUBLE_CALCUL", std::to_string(nb_diggit_double_calcul));
    Ligne(6, "NB_CHIFFRE_POUR_DOUBLE_GRAPHIQUE", std::to_string(nb_diggit_double_graphique));
    Ligne(7, "NB_CHIFFRE_POUR_DOUBLE_ECRAN", std::to_string(nb_diggit_double_ecran));
    std::cout << "\n  ";
  };
  // Reads into a local and copies to cible only on acceptance, with the short refusal text; one
  // helper serves all the integer items of this group.
  const auto entier = [](int& cible) {
    int n = 0;
    if (!LitEntier(n, kInviteEntier, kNonNumeriqueCourt))
      return false;
    cible = n;
    return true;
  };
  // The capture by reference gives access to entier. This is sound because SousDialogue uses the
  // function only while it runs, when the locals of this method still exist.
  const auto demande = [&, this](int i) -> bool {
    switch (i)
    {
      case 1: return entier(frequence_affichage_increment);
      case 2: return entier(frequence_affichage_iteration);
      case 3: return LitReel(sortie_fil_calcul);
      case 4:
      {
        std::cout << "\n (1) type par intervalle d'increment "
                  << "\n (2) type par intervalle de temps "
                  << "\n (3) uniquement le dernier increment \n";
        const std::string rep = lect_chaine();
        std::cout << " valeur lue :" << rep;
        // Only three kinds exist here, against five for SAUVEGARDE, and the numbers do not mean
        // the same: here 3 is the last increment alone.
        if (rep.size() == 1 && rep[0] >= '1' && rep[0] <= '3')
        {
          cas_de_sortie_fil_calcul = rep[0] - '0';
          return true;
        }
        std::cout << "\n valeur lue erronee, on concerve la valeur " << cas_de_sortie_fil_calcul;
        return false;
      }
      case 5: return entier(nb_diggit_double_calcul);
      case 6: return entier(nb_diggit_double_graphique);
      default: return entier(nb_diggit_double_ecran);
    }
  };
  const std::vector<bool> m = SousDialogue(7, menu, demande);
  // Items 3 and 4 are the two halves of one record, the value and its kind, so an answer to either
  // calls this and writes both from the members. With a value of 5, kind 2 gives "INTER_TEMPS 5",
  // kind 1 the bare 5, and kind 3 "DERNIER_CALCUL" without a value.
  const auto sortie_fil = [&]() {
    sort << "\n FREQUENCE_SORTIE_FIL_DU_CALCUL ";
    if (cas_de_sortie_fil_calcul == 2)
      sort << " INTER_TEMPS " << Nb(sortie_fil_calcul);
    else if (cas_de_sortie_fil_calcul == 3)
      sort << " DERNIER_CALCUL ";
    else
      sort << Nb(sortie_fil_calcul);
  };
  if (m[1]) sort << "\n FREQUENCE_AFFICHAGE_INCREMENT " << frequence_affichage_increment;
  if (m[2]) sort << "\n FREQUENCE_AFFICHAGE_ITERATION " << frequence_affichage_iteration;
  if (m[3]) sortie_fil();
  if (m[4]) sortie_fil();
  if (m[5]) sort << "\n NB_CHIFFRE_POUR_DOUBLE_CALCUL " << nb_diggit_double_calcul;
  if (m[6]) sort << "\n NB_CHIFFRE_POUR_DOUBLE_GRAPHIQUE " << nb_diggit_double_graphique;
  if (m[7]) sort << "\n NB_CHIFFRE_POUR_DOUBLE_ECRAN " << nb_diggit_double_ecran;
}

// ---------------------------------------------------------------------------- para_contact

void ParaAlgoControle::Info_commande_contact(std::ostream& sort)
{
  Entete(sort, "para_contact");
  // Items 1 to 25 and 37: a value; 26 to 36: a function name.
  enum Genre { REEL, ENTIER, FONCTION };
  // genre tells which pointer is read and written: reel for REEL, entier for ENTIER, fct for
  // FONCTION. That pointer must not be null, while the others may be. In a FONCTION item, reel or
  // entier points to the value that the function replaces; in a value item, fct points to the
  // function that the value cancels.
  struct Item
  {
    const char* cle;  // the record's words before the value or the name
    Genre genre;
    double* reel;
    int* entier;
    std::string* fct;  // the function of the parameter ("_" once a value is given)
  };
  // The position fixes the menu number: item i is items[i - 1], so inserting an entry shifts all
  // the following ones. The entries hold addresses of members, so the table shows every change at
  // once. Items 7 and 27, for example, point to the same value and the same function name. The
  // size 37 also appears in the loops below, and item 38 is the information text.
  const Item items[37] = {
      {"PRECISION_POINT_INTERNE_DEBUT", REEL, &prec_pt_int_deb, nullptr, nullptr},
      {"FACT_POUR_RAYON_ACCOSTAGE", REEL, &factPourRayonAccostage, nullptr, nullptr},
      {"DISTANCE_MAXI_AU_PT_PROJETE", REEL, &distanceMaxiAuPtProjete, nullptr, nullptr},
      {"PRECISION_BOITE_PRELOCALISATION", REEL, &extra_boite_prelocalisation, nullptr, nullptr},
      {"MINI_EXTRA_BOITE_PRELOCALISATION", REEL, &mini_extra_boite_prelocalisation, nullptr, nullptr},
      {"CONTACT_TYPE", ENTIER, nullptr, &contact_type, nullptr},
      {"PENALISATION_PENETRATION", REEL, &penalisationPenetration, nullptr, &fct_nD_penalisationPenetration},
      {"TYPE_PENALISATION_PENETRATION", ENTIER, nullptr, &typePenalisationPenetration, nullptr},
      {"PENETRATION_CONTACT_MAXI", REEL, &penetration_contact_maxi, nullptr, &fct_nD_penetration_contact_maxi},
      {"PENETRATION_BORNE_REGULARISATION", REEL, &penetration_borne_regularisation, nullptr,
       &fct_nD_penetration_borne_regularisation},
      {"FORCE_CONTACT_NOEUD_MAXI", REEL, &force_contact_noeud_maxi, nullptr, &fct_nD_force_contact_noeud_maxi},
      {"PENALISATION_TANGENTIELLE", REEL, &penalisationTangentielle, nullptr, &fct_nD_penalisationTangentielle},
      {"PRECISION_PT_SUR_FRONTIERE", REEL, &prec_pt_sur_frontiere, nullptr, nullptr},
      {"NB_BOUCLE_NEWTON_SUR_POSITION_FRONTIERE", ENTIER, nullptr, &nb_boucle_newton_position_frontiere, nullptr},
      {"NB_DECOLLEMENT_MAXI", ENTIER, nullptr, &nbDecolAutorise, nullptr},
      {"TYPE_DE_DECOLLEMENT", ENTIER, nullptr, &typeDeDecolement, nullptr},
      {"NB_MOY_GLISSANT", ENTIER, nullptr, &nb_glissant, nullptr},
      {"NIVEAU_COMMENTAIRE_LESCONTACTS", ENTIER, nullptr, &niveau_commentaire_lescontacts,
       &fct_niveau_commentaire_lescontacts},
      {"NIVEAU_COMMENTAIRE_CONTACT", ENTIER, nullptr, &niveau_commentaire_contact, &fct_niveau_commentaire_contact},
      {"TYPE_PENALISATION_TANGENTIELLE", ENTIER, nullptr, &typePenalisationTangentielle, nullptr},
      {"TANGENTIELLE_CONTACT_MAXI", REEL, &tangentielle_contact_maxi, nullptr, &fct_nD_tangentielle_contact_maxi},
      {"TANGENTIELLE_BORNE_REGULARISATION", REEL, &tangentielle_borne_regularisation, nullptr,
       &fct_nD_tangentielle_borne_regularisation},
      {"FORCE_TANGENTIELLE_NOEUD_MAXI", REEL, &force_tangentielle_noeud_maxi, nullptr,
       &fct_nD_force_tangentielle_noeud_maxi},
      {"AJOUT_EXTRA_BOITE_PRELOCALISATION", REEL, &ajout_extra_boite_prelocalisation, nullptr, nullptr},
      {"OPTIMISATION_NUMEROTATION", ENTIER, nullptr, &optimisation_numerotation, nullptr},
      {"FCT_ND_BASCUL_CONTACT_TYPE_4", FONCTION, nullptr, nullptr, &fct_nD_bascul_contact_type_4},
      {"PENALISATION_PENETRATION FCT_ND_PENALISATION_PENETRATION", FONCTION, &penalisationPenetration, nullptr,
       &fct_nD_penalisationPenetration},
      {"PENETRATION_CONTACT_MAXI FCT_ND_PENETRATION_CONTACT_MAXI", FONCTION, &penetration_contact_maxi, nullptr,
       &fct_nD_penetration_contact_maxi},
      {"PENETRATION_BORNE_REGULARISATION FCT_ND_PENETRATION_BORNE_REGULARISATION", FONCTION,
       &penetration_borne_regularisation, nullptr, &fct_nD_penetration_borne_regularisation},
      {"FORCE_CONTACT_NOEUD_MAXI FCT_ND_FORCE_CONTACT_NOEUD_MAXI", FONCTION, &force_contact_noeud_maxi, nullptr,
       &fct_nD_force_contact_noeud_maxi},
      {"PENALISATION_TANGENTIELLE FCT_ND_PENALISATION_TANGENTIELLE", FONCTION, &penalisationTangentielle, nullptr,
       &fct_nD_penalisationTangentielle},
      {"TANGENTIELLE_CONTACT_MAXI FCT_ND_TANGENTIELLE_CONTACT_MAXI", FONCTION, &tangentielle_contact_maxi, nullptr,
       &fct_nD_tangentielle_contact_maxi},
      {"TANGENTIELLE_BORNE_REGULARISATION FCT_ND_TANGENTIELLE_BORNE_REGULARISATION", FONCTION,
       &tangentielle_borne_regularisation, nullptr, &fct_nD_tangentielle_borne_regularisation},
      {"FORCE_TANGENTIELLE_NOEUD_MAXI FCT_ND_FORCE_TANGENTIELLE_NOEUD_MAXI", FONCTION, &force_tangentielle_noeud_maxi,
       nullptr, &fct_nD_force_tangentielle_noeud_maxi},
      {"NIVEAU_COMMENTAIRE_CONTACT FCT_ND_NIVEAU_COMMENTAIRE_CONTACT", FONCTION, nullptr, &niveau_commentaire_contact,
       &fct_niveau_commentaire_contact},
      {"NIVEAU_COMMENTAIRE_LESCONTACTS FCT_ND_NIVEAU_COMMENTAIRE_LESCONTACTS", FONCTION, nullptr,
       &niveau_commentaire_lescontacts, &fct_niveau_commentaire_lescontacts},
      {"NB_CHANGE_FRONTIERE_MAX", ENTIER, nullptr, &nb_change_frontiere_max, nullptr}};

  // Gives the text for both the menu and the record, so what was displayed last is what gets
  // written.
  const auto valeur = [](const Item& it) -> std::string {
    if (it.genre == FONCTION)
      return *it.fct;
    return it.genre == REEL ? Nb(*it.reel) : std::to_string(*it.entier);
  };
  const auto menu = [&]() {
    std::cout << "\n parametres lies au contact " << kLegende;
    for (int i = 1; i <= 37; ++i)
      Ligne(i, items[i - 1].cle, valeur(items[i - 1]));
    std::cout << "\n (38 ou ?) informations "
              << "\n  ";
  };
  const auto information = []() {
    std::cout << "\n Les parametres de contact reglent la detection (boites de prelocalisation, "
              << "\n precision de la projection, rayon d'accostage), la methode (CONTACT_TYPE), la "
              << "\n penalisation normale et tangentielle avec leurs bornes, le decollement et les "
              << "\n niveaux de commentaire; une valeur peut etre donnee par une fonction nD." << std::endl;
  };
  const auto demande = [&](int i) -> bool {
    // Must come before the table is indexed, as items[37] would be past its end. Returning false
    // keeps number 38 unmarked, so it never reaches the records.
    if (i == 38)
    {
      information();
      return false;
    }
    const Item& it = items[i - 1];
    if (it.genre == REEL)
    {
      if (!LitReel(*it.reel))
        return false;
    }
    else if (it.genre == ENTIER)
    {
      if (!LitEntier(*it.entier, "\n nouvelle valeur (un entier )  ? "))
        return false;
    }
    else
    {
      // The name is read first; if it is refused, neither the value nor the former name is
      // touched.
      if (!LitNomFonction(*it.fct))
        return false;
      // meanwhile the parameter holds the mark of a value given by a function
      if (it.reel != nullptr)
        *it.reel = -ConstMath::tresgrand;
      if (it.entier != nullptr)
        *it.entier = -1;
      return true;
    }
    // A value typed after a function cancels the function: "_" is the mark of no function, and
    // tenu reads it to decide which record is still current.
    if (it.fct != nullptr)
      *it.fct = "_";
    return true;
  };
  // Takes only "?"; returning false for the rest sends the answer on to the usual number handling.
  const auto autre = [&](const std::string& rep) {
    if (rep != "?")
      return false;
    information();
    return true;
  };
  // 38 and not 37, so that the information item passes the range check; the true adds the extra
  // message of this group on a number out of range.
  const std::vector<bool> m = SousDialogue(38, menu, demande, true, autre);
  // A parameter answered both as a value and through a function holds the last answer:
  // only the record of that answer is written.
  const auto tenu = [](const Item& it) {
    // An item with no rival always holds: either it has no function, or it is a function that
    // replaces no value, as item 26.
    if (it.fct == nullptr || (it.reel == nullptr && it.entier == nullptr))
      return true;
    // Say item 7 is answered 1000, then item 27 with f_pen: both are marked and the function is
    // "f_pen". For item 7 the test is false == true, so it is skipped; for item 27 it is true ==
    // true, so "PENALISATION_PENETRATION FCT_ND_PENALISATION_PENETRATION f_pen" is written. In the
    // reverse order the function is "_" again and only the record with 1000 is written.
    return (it.genre == FONCTION) == (*it.fct != "_");
  };
  // Stops at 37, the last entry of the table. Two conditions are needed: the item was answered
  // during this dialogue, and its answer is the one the parameter still holds.
  for (int i = 1; i <= 37; ++i)
    if (m[i] && tenu(items[i - 1]))
      sort << "\n " << items[i - 1].cle << " " << valeur(items[i - 1]);
}

// --------------------------------------------------------------- para_calculs_geometriques

void ParaAlgoControle::Info_commande_geometrique(std::ostream& sort)
{
  Entete(sort, "para_calculs_geometriques");
  const auto menu = [this]() {
    std::cout << "\n parametres lies aux calculs geometriques sur les elements " << kLegende;
    Ligne(1, "POINT_INTERNE_DELTA_THETAI_MAXI", Nb(point_interne_delta_thetai_maxi));
    Ligne(2, "POINT_INTERNE_PREC_THETAI_INTERNE", Nb(point_interne_prec_thetai_interne));
    Ligne(3, "POINT_INTERNE_NB_BOUCLE_SUR_DELTA_THETAI", std::to_string(point_interne_nb_boucle_sur_delta_thetai));
    Ligne(4, "POINT_INTERNE_NB_EXTERNE", std::to_string(point_interne_nb_externe));
    Ligne(5, "CAL_VOL_TOTAL_ENTRE_SURFACE_ET_PLANS_REF", Oui(cal_vol_total_entre_surface_et_plans_ref));
    Ligne(6, "RATIO_MAXI_JACOMEMBRANE_JACOPTI", Nb(ratio_maxi_jacoMembrane_jacoPti));
    Ligne(7, "TYPE_CALNUM_INVERSION_METRIQUE", Nom_resolution(type_calnum_inversion_metrique));
    std::cout << "\n  ";
  };
  const auto demande = [this](int i) -> bool {
    std::string nom;
    switch (i)
    {
      case 1: return LitReel(point_interne_delta_thetai_maxi);
      case 2: return LitReel(point_interne_prec_thetai_interne);
      // The member is passed by reference straight to LitEntier, which writes it only on success,
      // so no local copy is needed.
      case 3: return LitEntier(point_interne_nb_boucle_sur_delta_thetai, kInviteEntier, kNonNumeriqueCourt);
      case 4: return LitEntier(point_interne_nb_externe, kInviteEntier, kNonNumeriqueCourt);
      case 5: return LitUnOuZero(cal_vol_total_entre_surface_et_plans_ref, "\n calcul des volumes (1 ou 0 )  ? ");
      case 6: return LitReel(ratio_maxi_jacoMembrane_jacoPti);
      default:
        // Uses the same name check and conversion as TYPE_RESOLUTION in the linear system section,
        // as both members hold a value of that enumeration.
        if (!LitNom(nom, "\n methode d'inversion (CRAMER ou LU_EQUILIBRE)  ? ",
                    " *** erreur: ce type  n'est pas correcte !! ", Existe_Enum_type_resolution_matri))
          return false;
        type_calnum_inversion_metrique = Id_nom_resolution(nom);
        return true;
    }
  };
  // The count 7 must match the last item handled by the default branch of demande and the highest
  // index of m read below; a smaller count would make those reads go past the end of the marks.
  const std::vector<bool> m = SousDialogue(7, menu, demande);
  if (m[1]) sort << "\n POINT_INTERNE_DELTA_THETAI_MAXI " << Nb(point_interne_delta_thetai_maxi);
  if (m[2]) sort << "\n POINT_INTERNE_PREC_THETAI_INTERNE " << Nb(point_interne_prec_thetai_interne);
  if (m[3]) sort << "\n POINT_INTERNE_NB_BOUCLE_SUR_DELTA_THETAI " << point_interne_nb_boucle_sur_delta_thetai;
  if (m[4]) sort << "\n POINT_INTERNE_NB_EXTERNE " << point_interne_nb_externe;
  if (m[5]) sort << "\n CAL_VOL_TOTAL_ENTRE_SURFACE_ET_PLANS_REF " << Oui(cal_vol_total_entre_surface_et_plans_ref);
  if (m[6]) sort << "\n RATIO_MAXI_JACOMEMBRANE_JACOPTI " << Nb(ratio_maxi_jacoMembrane_jacoPti);
  if (m[7]) sort << "\n TYPE_CALNUM_INVERSION_METRIQUE " << Nom_resolution(type_calnum_inversion_metrique);
}
