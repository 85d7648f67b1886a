// Command template of one blocked or imposed condition: a console menu whose answers are
// written as one condition of the blocages section, in the form DdlLim::Lecture reads.

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "conditions/DdlLim.h"
#include "blocks/SaisieGabarit.h"
#include "enums/Enum_ddl.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "geometry/MvtSolide.h"

using namespace SaisieGabarit;

namespace {

// One value of the tangent or of a field node: a value, a load curve with its scale, or
// an nD function.
struct ValeurItem
{
  // Texte_item writes this name bare or as the head of a quoted item, depending on the fields
  // below.
  std::string ddl;
  // The kind decides which fields count: valeur for 1, nom and echelle for 2, nom alone for 3.
  // Fields of the other kinds are not written.
  int genre = 1;  // 1 value, 2 curve, 3 function
  double valeur = 0.;
  std::string nom;
  double echelle = 1.;
};

// The item as DdlLim reads it: the bare name for a zero value, else a quoted item.
std::string Texte_item(const ValeurItem& v)
{
  // A fresh item is kind 1 with value 0, so UX left untouched gives the plain word UX. With curve
  // c1 it gives 'UX= COURBE_CHARGE: c1 ECHELLE: ' and the scale, which is written even when it is
  // 1.
  if (v.genre == 1 && v.valeur == 0.) return v.ddl;
  std::string t = "'" + v.ddl + "= ";
  if (v.genre == 1)
    t += Texte_reel(v.valeur);
  else if (v.genre == 2)
    t += "COURBE_CHARGE: " + v.nom + " ECHELLE: " + Texte_reel(v.echelle);
  else
    t += "Fonction_nD_CHARGE: " + v.nom;
  return t + "'";
}

// Reference whose first letter must be lettre; false (message printed) otherwise.
bool Saisie_reference(const char* question, char lettre, const char* quoi, std::string& ref)
{
  std::cout << question;
  std::string nom;
  if (!Lit_nom(nom)) return false;
  std::cout << " nom lu = " << nom;
  // The letter test comes before ref is assigned, so a refused name leaves the caller's string as
  // it was. With lettre 'N', Nbord passes and Abord is refused.
  if (nom[0] != lettre)
  {
    std::cout << "\n *** erreur, la premiere lettre de la ref " << quoi << nom << " doit etre " << lettre
              << " et non " << nom[0] << " !!";
    return false;
  }
  ref = nom;
  return true;
}

bool Reference_noeuds(std::string& ref)
{
  return Saisie_reference("\n nom de la reference de noeuds associee? ", 'N', "de noeud ", ref);
}

// One displacement of the space dimension, by name or by number; empty after "f" or the
// end of input, and after a wrong answer unless fin_permise, which then gives "?".
std::string Choix_deplacement(bool fin_permise)
{
  // The table starts at 0 while the menu numbers start at 1. Bounding the loops by dim is what
  // refuses UZ or 3 in a space of dimension 2.
  static const char* const noms[] = {"UX", "UY", "UZ"};
  const int dim = ParaGlob::Dimension();
  std::cout << "\n -- choix du ddl -- ";
  for (int i = 0; i < dim; ++i) std::cout << "\n (" << i + 1 << ") " << noms[i];
  if (fin_permise) std::cout << "\n (f) fin ";
  std::cout << "\n ";
  const std::string rep = lect_return_defaut(false, "f");
  for (int i = 0; i < dim; ++i)
    if (rep == noms[i] || Minuscules(rep) == Minuscules(noms[i]) || rep == ChangeEntierSTring(i + 1))
      return noms[i];
  // When the end is not offered, a typed f falls through to the error message below, unless the
  // input is finished. The result is empty in both cases.
  if (Minuscules(rep) == "f" && (fin_permise || FinEntreeConsole())) return std::string();
  std::cout << "\n *** choix non valide !";
  // "?" tells the caller to ask again. At the end of the input the result must be empty instead,
  // or the loop of entry 14 would ask for ever.
  return (fin_permise && !FinEntreeConsole()) ? "?" : std::string();
}

// Value of one component of the tangent; false at the end of input.
bool Valeur_tangente(const std::string& ddl, ValeurItem& v)
{
  // The reset makes the item kind 1 with value 0, which is why answer 1 can return at once without
  // setting anything.
  v = ValeurItem();
  v.ddl = ddl;
  while (true)
  {
    std::cout << "\n cas de " << ddl << "\n (1)  valeur nulle    "
              << "\n (2)  valeur non nulle   "
              << "\n (3)  courbe de charge   "
              << "\n (4)  fonction nD de charge \n";
    const std::string rep = lect_chaine();
    if (rep == "1") return true;
    if (rep == "2")
    {
      std::cout << "\n valeur de " << ddl << "  ? ";
      return Lit_reel(v.valeur);
    }
    if (rep == "3")
    {
      // The kind is set before the name and the scale are read, so a false return may leave v half
      // filled. The caller has to drop it.
      v.genre = 2;
      std::cout << "\n nom de la courbe de charge  ? ";
      if (!Lit_nom(v.nom)) return false;
      std::cout << "\n echelle (un reel)  ? ";
      return Lit_reel(v.echelle);
    }
    if (rep == "4")
    {
      v.genre = 3;
      std::cout << "\n nom de la fonction nD de charge  ? ";
      return Lit_nom(v.nom);
    }
    // Tested after the known answers, so a last valid answer is still taken; without it the
    // question would repeat endlessly on a finished input.
    if (FinEntreeConsole()) return false;
    std::cout << "\n *** choix non valide !";
  }
}

// Value of one node of a field: 1 a value, 2 a load curve and its scale, 3 an nD function.
bool Valeur_champ(ValeurItem& v)
{
  // Unlike Valeur_tangente, nothing is reset here: the caller has already stored the ddl name in
  // v. It must pass a fresh item, since answer 1 relies on the kind still being 1.
  while (true)
  {
    std::cout << "\n (1) valeur numerique  (2) courbe de charge  (3) fonction nD de charge ";
    const std::string rep = lect_chaine();
    if (rep == "1")
    {
      std::cout << "\n valeur ? ";
      return Lit_reel(v.valeur);
    }
    if (rep == "2")
    {
      v.genre = 2;
      std::cout << "\n nom de la courbe de charge  ? ";
      if (!Lit_nom(v.nom)) return false;
      std::cout << "\n echelle (un reel)  ? ";
      return Lit_reel(v.echelle);
    }
    if (rep == "3")
    {
      v.genre = 3;
      std::cout << "\n nom de la fonction nD de charge  ? ";
      return Lit_nom(v.nom);
    }
    if (FinEntreeConsole()) return false;
    std::cout << "\n *** choix non valide !";
  }
}

void Information()
{
  std::cout << "\n une condition bloque ou impose des ddl sur tous les noeuds d'une reference de noeuds: "
            << "\n - un ddl sans valeur est bloque a sa valeur initiale (deplacement nul) "
            << "\n - une valeur, une courbe de charge ou une fonction nD de charge donne la valeur imposee, "
            << "\n   l'echelle multiplie la courbe ou la fonction "
            << "\n - la condition n'agit que pour temps mini < t <= temps maxi "
            << "\n - le blocage relatif impose la variation depuis le debut de la condition "
            << "\n - la condition de tangence impose la tangente sur les aretes d'une ref d'aretes (3D) "
            << "\n - le mouvement solide impose la position des noeuds par translation, rotation, "
            << "\n   homothetie "
            << "\n - le champ de valeurs donne une valeur par noeud de la reference, dans l'ordre ";
}

// The kind decides which locals of Info_commande_DdlLim are written: ddls for DDL, items for
// TANGENTE and CHAMP, mvt for MVT_SOLIDE. While it is AUCUN, no condition is written.
enum Genre { AUCUN, DDL, TANGENTE, MVT_SOLIDE, CHAMP };

}  // namespace

// Works in two stages: the menu loop only fills local variables, then the text is composed from
// them after the loop. The object itself is not changed. A later choice of entry 1, 2, 9, 10, 11
// or 14 replaces the kind and the reference chosen before, while time bounds and the relative flag
// carry over, except that a tangent drops the upper bound.
void DdlLim::Info_commande_DdlLim(std::ostream& sort, bool avec_nom_maillage) const
{
  const int dim = ParaGlob::Dimension();
  Genre genre = AUCUN;
  std::string nom_ref;
  std::vector<std::string> ddls;       // degrees of freedom (entries 1, 2, 14)
  bool avec_valeur = false;
  double valeur = 0.;
  std::string nom_courbe, nom_fonction;
  // This start value and those of the two time bounds mean "not given": they are compared again on
  // writing, and an unchanged one adds no keyword.
  double echelle = ConstMath::trespetit;
  double t_mini = -ConstMath::trespetit;
  double t_maxi = ConstMath::tresgrand;
  bool relatif = false;
  std::vector<ValeurItem> items;       // tangent and field
  std::string mvt;                     // block of the rigid motion
  int dernier = -1;                    // last entry taken, decides the entries shown

  // The index of a text is the number of its entry, so a new entry needs its text at the position
  // matching its case in the switch.
  static const char* const textes[] = {"\n (0 ou f) (defaut) (fin)               ",
                                       "\n (1)  choix d'un deplacement impose     ",
                                       "\n (2)  ou autre ddl impose     ",
                                       "\n (3)  valeur du ddl  ?     ",
                                       "\n (4)  ou utilisation d'une courbe de charge     ",
                                       "\n (5)  echelle  ",
                                       "\n (6)  temps mini ",
                                       "\n (7)  temps maxi ",
                                       "\n (8)  blocage relatif ",
                                       "\n (9)  condition de tangence ",
                                       "\n (10)  mouvement solide impose ",
                                       "\n (11)  champ de valeurs ",
                                       "\n (12)  liste de ddl existant ",
                                       "\n (13 ou ? )  information ",
                                       "\n (14)  plusieurs ddl de deplacement, nuls ",
                                       "\n (15)  utilisation d'une fonction nD de charge "};
  // Decides only what is displayed. The switch accepts any number from 0 to 15, shown or not, so
  // each case has to check its own preconditions.
  auto montres = [](int n) -> std::vector<int> {
    switch (n)
    {
      case 1: case 2: return {0, 3, 4, 5, 6, 7, 8, 13, 15};
      case 3: return {0, 6, 7, 8, 13};
      case 4: return {0, 5, 6, 7, 8, 13, 15};
      case 5: return {0, 6, 7, 8, 13, 15};
      case 6: case 7: case 8: case 9: case 11: return {0, 6, 7, 8, 13};
      case 10: return {0, 4, 5, 6, 7, 8, 13, 15};
      case 14: return {0, 4, 5, 6, 7, 8, 13};
      case 15: return {0, 5, 6, 7, 8, 13, 4};
      // Reached at the start (-1) and after entries 12 and 13, which only print. The first menu
      // then comes back, but what was already collected is kept.
      default: return {0, 1, 2, 9, 10, 11, 12, 13, 14};
    }
  };

  while (true)
  {
    // The try block sits inside the loop, so an exception costs the current answer only and not
    // the whole dialogue.
    try
    {
      for (int i : montres(dernier)) std::cout << textes[i];
      std::cout << "\n reponse ? ";
      const std::string rep = lect_return_defaut(false, "0");
      std::cout << " grandeur lue " << rep;
      const std::string minus = Minuscules(rep);
      if (minus == "f" || minus == "0") break;
      // "?" is turned into 13 before the conversion to a number, since both mean the information
      // entry.
      const int num = (rep == "?") ? 13 : ChangeEntier(rep);
      if (num < 0 || num > 15)
      {
        std::cout << "\n Erreur on attendait un entier entre 0 et 16 !!, "
                  << "\n redonnez une bonne valeur"
                  << "\n ou taper f ou 0 pour arreter le programme";
        if (num > 15) std::cout << "\n le cas " << rep << " n'est pas  traite !!, bizarre, il faut se plaindre !! ";
        continue;
      }
      // In the cases below, continue returns to the menu without reaching the update of dernier,
      // so a failed entry leaves the displayed choices as they were. A break from the switch
      // records the entry as taken.
      switch (num)
      {
        case 0: continue;  // a text that is not a number: the menu again
        case 1:
        {
          const std::string d = Choix_deplacement(false);
          std::string ref;
          if (d.empty() || !Reference_noeuds(ref)) continue;
          // The kind, the ddl and the reference change together, after the last question has been
          // answered. An abandoned entry thus leaves the earlier condition whole; the other
          // entries that choose a kind do the same.
          genre = DDL;
          ddls.assign(1, d);
          nom_ref = ref;
          break;
        }
        case 2:
        {
          std::cout << "\n nom du ddl ? \n";
          std::string d;
          if (!Lit_nom(d)) continue;
          if (!ExisteEnum_ddl(d))
          {
            std::cout << "\n *** erreur, ce ddl n'existe pas ****";
            continue;
          }
          if (!CompatDim(d))
          {
            std::cout << "\n *** erreur, ce ddl n'est pas compatible avec la dimension de l'espace ****";
            continue;
          }
          std::string ref;
          if (!Reference_noeuds(ref)) continue;
          genre = DDL;
          // assign replaces the whole list, including several displacements left by entry 14.
          ddls.assign(1, d);
          nom_ref = ref;
          break;
        }
        case 3:
          std::cout << "\n valeur du ddl (un reel)  ? ";
          if (!Lit_reel(valeur)) continue;
          avec_valeur = true;
          break;
        case 4:
          std::cout << "\n nom de la courbe de charge  ? ";
          if (!Lit_nom(nom_courbe)) continue;
          break;
        case 5:
          std::cout << "\n valeur de l'echelle (un reel)  ? ";
          if (!Lit_reel(echelle)) continue;
          break;
        case 6:
          std::cout << "\n valeur du temps mini (un reel)  ? ";
          if (!Lit_reel(t_mini)) continue;
          break;
        case 7:
          if (genre == TANGENTE)
          {
            // such a condition cannot be released: its reader refuses a temps maxi
            std::cout << "\n *** une condition de tangence ne peut pas avoir de temps maxi ! ";
            continue;
          }
          std::cout << "\n valeur du temps maxi (un reel)  ? ";
          if (!Lit_reel(t_maxi)) continue;
          break;
        case 8:
          relatif = true;
          std::cout << "\n --> le blocage est mis en relatif ";
          break;
        case 9:
        {
          if (dim != 3)
          {
            std::cout << "\n **** erreur il faut etre en dimension 3 pour cette condition !!";
            continue;
          }
          std::string ref;
          if (!Saisie_reference("\n nom de la ref d'arete pour l'application de la condition ? ", 'A', "d'aretes ",
                         ref))
            continue;
          std::cout << "\n def du vecteur tangent ";
          std::vector<ValeurItem> lus(3);
          const char* const noms[] = {"UX", "UY", "UZ"};
          bool complet = true;
          for (int i = 0; i < 3 && complet; ++i) complet = Valeur_tangente(noms[i], lus[i]);
          if (!complet) continue;
          // Entry 7 refuses an upper bound once the tangent is chosen, and this removes one given
          // before it. Together they keep TEMPS_MAXI out of a tangent condition in whichever order
          // the answers come.
          if (t_maxi != ConstMath::tresgrand)
          {
            std::cout << "\n *** une condition de tangence ne peut pas avoir de temps maxi, il est retire ! ";
            t_maxi = ConstMath::tresgrand;
          }
          genre = TANGENTE;
          nom_ref = ref;
          items = lus;
          break;
        }
        case 10:
        {
          std::string ref;
          if (!Reference_noeuds(ref)) continue;
          // The dialogue of the motion writes to a local stream. If it throws, the kind, the
          // reference and the block chosen earlier are still in place.
          std::ostringstream bloc;
          MvtSolide().Info_commande_MvtSolide(bloc);
          genre = MVT_SOLIDE;
          nom_ref = ref;
          mvt = bloc.str();
          break;
        }
        case 11:
        {
          std::cout << "\n --> champ de valeurs impose  ";
          std::string ref;
          if (!Reference_noeuds(ref)) continue;
          std::cout << "\n nombre d'elements dans la reference ? ";
          double x = 0.;
          if (!Lit_reel(x)) continue;
          // The count is read as a real, then compared with its integer part: 3 passes, 2.5
          // becomes 2 and is refused because 2 differs from 2.5. Zero and negative counts are
          // refused too.
          const int nb = static_cast<int>(x);
          if (nb <= 0 || nb != x)
          {
            std::cout << "\n *** erreur, il faut un nombre entier positif d'elements ! ";
            continue;
          }
          std::vector<ValeurItem> lus;
          bool complet = true;
          // One item is asked per node, in order. The first failure gives up the whole field,
          // because a shorter list would no longer match the announced number of nodes.
          for (int k = 1; k <= nb && complet; ++k)
          {
            ValeurItem v;
            std::cout << "\n nom du ddl " << k << " ? \n";
            complet = Lit_nom(v.ddl);
            if (complet && !ExisteEnum_ddl(v.ddl))
            {
              std::cout << "\n *** erreur, ce ddl n'existe pas ****, on sort de la condition !!";
              complet = false;
            }
            complet = complet && Valeur_champ(v);
            if (complet) lus.push_back(v);
          }
          if (!complet) continue;
          genre = CHAMP;
          nom_ref = ref;
          items = lus;
          break;
        }
        case 12:
          std::cout << "\n ";
          // The numbering starts at 1, so the enumerator of value 0 is not listed.
          for (int i = 1; i <= NbEnum_ddl(); ++i) std::cout << Nom_ddl(static_cast<Enum_ddl>(i)) << " ";
          break;
        case 13: Information(); break;
        case 14:
        {
          std::vector<std::string> lus;
          while (true)
          {
            const std::string d = Choix_deplacement(true);
            // This continue belongs to the inner loop: it repeats the question and keeps the
            // displacements already chosen.
            if (d == "?") continue;  // a wrong answer: asked again
            if (d.empty()) break;
            bool deja = false;
            // A displacement chosen twice is kept once, otherwise the condition would name the
            // same ddl two times.
            for (const std::string& e : lus) deja = deja || e == d;
            if (!deja) lus.push_back(d);
          }
          std::string ref;
          if (lus.empty() || !Reference_noeuds(ref)) continue;
          genre = DDL;
          ddls = lus;
          nom_ref = ref;
          // A value typed earlier is forgotten so that these displacements are written as bare
          // names. A curve, a function or a scale is kept and then applies to each of them.
          avec_valeur = false;
          valeur = 0.;
          break;
        }
        case 15:
          std::cout << "\n nom de la fonction nD de charge  ? ";
          if (!Lit_nom(nom_fonction)) continue;
          break;
        default: break;
      }
      dernier = num;
    }
    catch (...)
    {
      // A true result ends the menu, yet the condition collected so far is still written below.
      // Otherwise dernier is unchanged and the same entries are offered again.
      if (Traite_exception()) break;
      std::cout << "\n Erreur on attendait un des mots cles proposes !!, "
                << "\n redonnez une bonne valeur"
                << "\n ou taper f ou 0 pour sortir ";
    }
  }

  // The line break is written even when no condition was chosen.
  sort << "\n";
  std::string nom_mail;
  if (genre != AUCUN && avec_nom_maillage)
  {
    std::cout << "\n nom du maillage ? ";
    if (!Lit_nom(nom_mail)) genre = AUCUN;  // the input ended: the condition is given up
  }
  if (genre != AUCUN)
  {
    // Composing the text in its own stream keeps the number format of sort out of it, and sort
    // receives the condition in one piece.
    std::ostringstream s;
    if (avec_nom_maillage) s << "nom_mail= " << nom_mail << " ";
    s << nom_ref << " ";
    const bool avec_courbe = !nom_courbe.empty(), avec_fonction = !nom_fonction.empty();
    const bool avec_echelle = echelle != ConstMath::trespetit;
    switch (genre)
    {
      case DDL:
        for (const std::string& d : ddls)
        {
          // No curve, no function and no value other than zero: the bare name means blocked. For
          // UX and UY without a value the output is "UX UY ".
          if (!avec_courbe && !avec_fonction && (!avec_valeur || valeur == 0.))
          {
            s << d << " ";
            continue;
          }
          s << "'" << d << "= ";
          // A curve or a function takes precedence over a typed value, which is then not written.
          // If both names were given, both are written, the curve first.
          if (avec_courbe) s << " COURBE_CHARGE: " << nom_courbe;
          if (!avec_courbe && !avec_fonction) s << Texte_reel(valeur);
          if (avec_fonction) s << " Fonction_nD_CHARGE: " << nom_fonction;
          // a scale multiplies a curve or a function only: the reader refuses it after a value
          if (avec_echelle && (avec_courbe || avec_fonction)) s << " ECHELLE: " << Texte_reel(echelle);
          s << "' ";
        }
        break;
      case TANGENTE:
        s << " typeCL_= TANGENTE_CL ";
        // Each item carries its own value, curve or function. The answers of entries 3, 4, 5 and
        // 15 are not used here, nor for a field.
        for (const ValeurItem& v : items) s << Texte_item(v) << " ";
        break;
      case MVT_SOLIDE:
        s << mvt;
        if (avec_courbe)
        {
          s << " COURBE_CHARGE: " << nom_courbe;
          if (avec_echelle) s << " ECHELLE: " << Texte_reel(echelle);
        }
        if (avec_fonction) s << " Fonction_nD_CHARGE: " << nom_fonction;
        break;
      case CHAMP:
        s << "   champ_de:\n";
        // One item per line, in node order, closed by the end word. Two nodes on UX with values 0
        // and 1.5 give a line with UX, then a line with a quoted item.
        for (const ValeurItem& v : items) s << Texte_item(v) << " \n";
        s << "fin_champ_de_ ";
        break;
      default: break;
    }
    // The time bounds and the relative flag follow the body of the condition whatever its kind.
    if (t_mini != -ConstMath::trespetit) s << " TEMPS_MINI= " << Texte_reel(t_mini);
    if (t_maxi != ConstMath::tresgrand) s << " TEMPS_MAXI= " << Texte_reel(t_maxi);
    if (relatif) s << " BLOCAGE_RELATIF_ \n";
    sort << s.str();
  }
  sort << std::flush;
}
