// Command templates of the loads: the charges section written from a console dialogue, one
// load line per answer, in the form Lecture1 reads.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "blocks/BlocCharge.h"
#include "blocks/BlocScalVecTypeCharge.h"
#include "conditions/Charge.h"
#include "conditions/PTorseurPonct.h"
#include "blocks/SaisieGabarit.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "geometry/Coordonnee.h"

using namespace SaisieGabarit;

namespace {

// One kind of load of the menu.
struct Sorte
{
  // Une_charge writes the keyword for kinds 1 to 9 only.
  const char* mot_cle;
  // Required first letter of the reference name: N for nodes, E for elements, A for edges, F for
  // faces.
  char lettre;
  const char* question_ref;
  const char* erreur_ref;
};

// The order is that of the menu numbers, since Une_charge takes entry num - 1: answer 6 gives
// index 5, PRESSION. An entry moved here must move in the menu and in Valeurs as well.
const Sorte sortes[10] = {
    {"PONCTUELLE", 'N', "\n nom de la reference de noeud ? ", "\n *** erreur, la premiere lettre de la ref de noeud "},
    {"VOLUMIQUE", 'E', "\n nom de la reference d'elements ? ",
     "\n *** erreur, la premiere lettre de la ref d'element "},
    {"LINEIQUE", 'A', "\n nom de la reference d'arete ? ", "\n *** erreur, la premiere lettre de la ref d'arete "},
    {"LINEIC_SUIVEUSE", 'A', "\n nom de la reference d'arete ? ",
     "\n *** erreur, la premiere lettre de la ref d'arete "},
    {"UNIFORME", 'F', "\n nom de la reference surfacique ? ",
     "\n *** erreur, la premiere lettre de la ref surfacique "},
    {"PRESSION", 'F', "\n nom de la reference surfacique ? ",
     "\n *** erreur, la premiere lettre de la ref surfacique "},
    {"PRESSDIR", 'F', "\n nom de la reference surfacique ? ",
     "\n *** erreur, la premiere lettre de la ref surfacique "},
    {"PHYDRO", 'F', "\n nom de la reference surfacique ? ", "\n *** erreur, la premiere lettre de la ref surfacique "},
    {"P_HYDRODYNA", 'F', "\n nom de la reference surfacique ? ",
     "\n *** erreur, la premiere lettre de la ref surfacique "},
    {"TORSEUR_PONCT", 'N', "\n nom de la reference de noeuds ? ",
     "\n *** erreur, la premiere lettre de la ref de noeuds "}};

// A vector of the space dimension after its question; false at the end of input.
bool Vecteur_lu(const char* question, std::ostream& s)
{
  // The question ends with an open parenthesis that the dimension completes: in 3D it shows (3
  // reels). Each number is followed by a space so that the next value can be appended directly.
  const int dim = ParaGlob::Dimension();
  std::cout << question << dim << " reels) ? ";
  Coordonnee v(dim);
  if (!Lit_point(v)) return false;
  for (int i = 1; i <= dim; ++i) s << Texte_reel(v(i)) << " ";
  return true;
}

// Same contract as Vecteur_lu, for one real: nothing is written when the input ends.
bool Reel_lu(const char* question, std::ostream& s)
{
  std::cout << question;
  double x = 0.;
  if (!Lit_reel(x)) return false;
  s << Texte_reel(x) << " ";
  return true;
}

// A curve name, "NULL" when none (also on an empty answer).
void Courbe_ou_null(const char* question, std::ostream& s)
{
  std::cout << question;
  std::string nom;
  // Extraction keeps the first word only and leaves nom empty on a blank answer, which is why the
  // empty case is tested below.
  std::istringstream(lect_return_defaut(true, "NULL")) >> nom;
  s << (nom.empty() ? std::string("NULL") : nom) << " ";
}

// The values of the load of kind num (1 to 9) after the keyword; false at the end of input.
bool Valeurs(int num, std::ostream& s)
{
  switch (num)
  {
    case 1: return Vecteur_lu("\n donner la force (", s);
    case 2: return Vecteur_lu("\n donner la charge volumique (", s);
    case 3: case 4: return Vecteur_lu("\n donner la force lineique (", s);
    case 5: case 7: return Vecteur_lu("\n donner la force surfacique (", s);
    case 6: return Reel_lu("\n donner la charge surfacique (1 reels) ? ", s);
    case 8:
      // The chain stops at the first input that ends; its order, normal, point, then specific
      // weight, is the one in which the PHYDRO line is laid out.
      return Vecteur_lu("\n donner la direction de la normale au plan de reference (", s) &&
             Vecteur_lu("\n donner un point du plan de reference (", s) &&
             Reel_lu("\n donner la valeur de rho*g (1 reels) ? ", s);
    // Kind 9 arrives here, kind 10 being handled apart by Une_charge: three curve names, then the
    // density, as PHydrodyna::Lecture reads them.
    default:
      Courbe_ou_null("\n nom de la courbe to(Vt),  ou NULL si l'on n'en veut pas  ? ", s);
      Courbe_ou_null("\n nom de la courbe f_n(V),  ou NULL si l'on n'en veut pas  ? ", s);
      Courbe_ou_null("\n nom de la courbe f_t(V),  ou NULL si l'on n'en veut pas  ? ", s);
      return Reel_lu("\n donner la masse volumique (1 reels) ? ", s);
  }
}

// One load line of kind num, written on sort only once complete.
void Une_charge(int num, bool plusieurs_maillages, std::ostream& sort)
{
  const Sorte& sorte = sortes[num - 1];
  // The whole line is gathered in a local stream: a return or an exception before the end leaves
  // the command file without a partial load.
  std::ostringstream s;
  s << "\n";
  if (plusieurs_maillages)
  {
    std::cout << "\n nom du maillage ? ";
    std::string nom;
    if (!Lit_nom(nom)) return;
    s << "nom_mail= " << nom << " ";
  }
  std::cout << sorte.question_ref;
  std::string ref;
  if (!Lit_nom(ref)) return;
  std::cout << " nom lu = " << ref;
  // The first letter tells the kind of the reference, so F_haut suits PRESSION while N_haut is
  // refused and the user returns to the menu.
  if (ref[0] != sorte.lettre)
  {
    std::cout << sorte.erreur_ref << ref << " doit etre " << sorte.lettre << " et non " << ref[0] << " !!";
    return;
  }
  s << ref;
  if (num == 10)
  {
    // The torsor appends its own text after the reference, so neither a space nor the keyword is
    // added here.
    PTorseurPonct torseur;
    if (!torseur.Info_commande_Charges(plusieurs_maillages, s)) return;
    BlocCharge<BlocDdlLim<PTorseurPonct> >().Info_commande_BlocCharge(s, "_");
  }
  else
  {
    s << " " << sorte.mot_cle << " ";
    if (!Valeurs(num, s)) return;
    BlocCharge<BlocDdlLim<BlocForces> >().Info_commande_BlocCharge(s, num == 8 ? "sans_limitation_" : "_");
  }
  s << "\n";
  sort << s.str();
}

}  // namespace

void Charge::Info_commande_LesCharges1(UtilLecture& entreePrinc)
{
  std::ofstream* fichier = entreePrinc.Commande_pointInfo();
  if (fichier == nullptr) return;  // no command file is being built
  std::ostream& sort = *fichier;
  bool plusieurs_maillages = false;
  try
  {
    std::cout << "\n cas d'un seul maillage (par defaut) : rep o "
              << "\n cas de plusieurs maillages          : rep n ";
    plusieurs_maillages = Minuscules(lect_return_defaut(true, "o")) == "n";
  }
  catch (...)
  {
    // The result is not used: after an exception the flag stays false and the dialogue goes on as
    // for a single mesh.
    Traite_exception();
  }
  sort << "\n\n       charges #------------#        ";
  while (true)
  {
    try
    {
      std::cout << "\n (0 ou f)  (fin)               "
                << "\n (1)  ponctuelle                    (PONCTUELLE)"
                << "\n (2)  volumique                     (VOLUMIQUE) "
                << "\n (3)  lineique de direction fixe    (LINEIQUE) "
                << "\n (4)  lineique suiveuse             (LINEIC_SUIVEUSE) "
                << "\n (5)  surfacique de direction fixe  (UNIFORME)"
                << "\n (6)  pression                      (PRESSION)"
                << "\n (7)  surfacique suiveuse           (PRESSDIR)"
                << "\n (8)  hydrostatique                 (PHYDRO)"
                << "\n (9)  aero - hydrodynamique         (P_HYDRODYNA)"
                << "\n (10) torseur d'efforts ponctuels   (TORSEUR_PONCT)"
                << "\n (11 ou ? ) informations  "
                << "\n  ";
      const std::string rep = lect_return_defaut(false, "f");
      const std::string minus = Minuscules(rep);
      if (minus == "f" || minus == "0") break;
      // The question mark is turned into 11 before the conversion, which is meant for digits.
      const int num = (rep == "?") ? 11 : ChangeEntier(rep);
      if (num < 0 || num > 11)
      {
        std::cout << "\n Erreur on attendait un entier entre 0 et 11 !!, "
                  << "\n redonnez une bonne valeur"
                  << "\n ou taper f ou 0 pour arreter le programme";
        continue;
      }
      // An answer converted to 0 without being written 0, such as 00, passes the range test and
      // enters neither branch: the menu is simply shown again.
      if (num == 11)
        std::cout << "\n la syntaxe des chargements est decrite dans la documentation, partie chargement: "
                  << "\n une ligne par chargement: [nom_mail= <maillage>] <reference> <type> <valeurs> [options] ";
      else if (num >= 1)
        Une_charge(num, plusieurs_maillages, sort);
    }
    catch (...)
    {
      // A true result ends the dialogue; otherwise the menu comes back, and the lines already
      // written are whole because Une_charge writes each in one go.
      if (Traite_exception()) break;
      std::cout << "\n Erreur on attendait un des mots cles proposes !!, "
                << "\n redonnez une bonne valeur"
                << "\n ou taper f ou 0 pour sortir ";
    }
  }
  // The stream was obtained from entreePrinc, so it is flushed here but left open.
  sort << std::flush;
}

void Charge::Info_commande_LesCharges2(UtilLecture&)
{
  std::cout << "\n cas non implante pour l'instant mais c'est en cours ! ";
}
