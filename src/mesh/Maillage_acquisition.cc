// Console acquisition of the points, vectors, lines and planes of the reference builder.

#include <cctype>
#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

#include "boundary/Droite.h"
#include "boundary/Plan.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Util_chaines.h"
#include "geometry/Coordonnee.h"
#include "geometry/Util.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"

namespace {

// The readers below test this before they consume input, so that running out of answers ends in
// Abandon_fin_saisie and not in default values taken as an answer.
bool Fin_de_saisie() { return Regard_console() == std::char_traits<char>::eof(); }

// Leaves by throwing ErrAcquisition, so callers need no return value or fallback after it.
[[noreturn]] void Abandon_fin_saisie()
{
  std::cout << (ParaGlob::Francais() ? "\n fin des donnees d'entree, la saisie est abandonnee "
                                     : "\n end of input, the acquisition is given up ")
            << std::endl;
  throw Maillage::ErrAcquisition();
}

// One answer line: a first character, kept when it is a letter, a digit or a minus sign,
// then the rest of the line. At the end of input the acquisition is given up.
std::string Ligne_reponse()
{
  if (Fin_de_saisie()) Abandon_fin_saisie();
  // Kept as an int so that the end-of-file value stays distinct from a character.
  const int c = std::cin.get();
  std::string reste;
  // An end of line met first is skipped, for instance one left by an earlier formatted read, and
  // the following line becomes the answer. The second test covers the case where no line follows.
  if (c == '\n' && Fin_de_saisie()) Abandon_fin_saisie();
  std::getline(std::cin, reste);
  // With a lone "5" at the end of input, get takes the 5 and getline extracts nothing, which sets
  // the fail and end bits. Clearing them lets later reads report their own state.
  std::cin.clear();  // a last line without its end of line is an answer like any other
  // isalnum is undefined for negative values other than EOF, which a signed char could give for an
  // accented letter, hence the unsigned value.
  const unsigned char uc = static_cast<unsigned char>(c);
  if (std::isalnum(uc) || c == '-') return std::string(1, static_cast<char>(c)) + reste;
  return reste;
}

// Reals of a coordinate answer; the components that cannot be read stay 0.
Coordonnee Lit_coordonnees(const std::string& ligne, int dim)
{
  Coordonnee P(dim);
  std::istringstream flot(ligne);
  for (int i = 1; i <= dim; ++i)
  {
    double x = 0.;
    // Reading stops at the first unreadable item: in dimension 3, "1 x 3" gives (1, 0, 0) and the
    // 3 is not looked at.
    if (!(flot >> x)) break;
    P(i) = x;
  }
  return P;
}

// Node numbers of a node answer: the first item (the keyword) skipped, then nb integers.
// An answer lacking them gives up the acquisition.
void Lit_numeros(const std::string& ligne, int nb, int* num)
{
  std::istringstream flot(ligne);
  std::string mot;
  // The keyword is taken up to the next blank. "noeud= 12" leaves 12 to be read, whereas
  // "noeud=12" is swallowed whole and ends in the error below.
  flot >> mot;
  for (int i = 0; i < nb; ++i)
    if (!(flot >> num[i]))
    {
      std::cout << (ParaGlob::Francais() ? "\n erreur: numero(s) de noeud illisible(s) dans la reponse: "
                                         : "\n error: unreadable node number(s) in the answer: ")
                << ligne
                << (ParaGlob::Francais() ? "\n (un blanc doit suivre le signe =) "
                                         : "\n (a blank must follow the sign =) ")
                << std::endl;
      throw Maillage::ErrAcquisition();
    }
}

}  // namespace

void Maillage::Verifie_fin_saisie()
{
  if (Fin_de_saisie()) Abandon_fin_saisie();
}

double Maillage::Lect_reel_condition()
{
  Verifie_fin_saisie();
  return lect_double();
}

// The sign is dropped, not refused: -2.5 gives 2.5. Zero stays 0, so a caller that divides by the
// result must test it.
double Maillage::Lect_positif_condition() { return std::fabs(Lect_reel_condition()); }

const Coordonnee& Maillage::Position_noeud_saisi(int n) const
{
  // The order of the tests matters: the range is checked before tab_noeud is indexed from 1, and
  // the pointer before it is dereferenced. A node without initial coordinates is refused like a
  // missing one.
  if (n < 1 || n > tab_noeud.Taille() || tab_noeud(n) == nullptr || !tab_noeud(n)->ExisteCoord0())
  {
    std::cout << (ParaGlob::Francais() ? "\n erreur: le noeud " : "\n error: the node ") << n
              << (ParaGlob::Francais() ? " n'existe pas dans le maillage " : " does not exist in the mesh ") << idmail
              << std::endl;
    throw ErrAcquisition();
  }
  return tab_noeud(n)->Coord0();
}

Droite Maillage::Droite_saisie(const Coordonnee& A, const Coordonnee& B)
{
  const Coordonnee U = B - A;
  // Written as a negated comparison so that a NaN norm is refused too. Giving the same node for
  // both points makes U zero and ends here.
  if (!(U.Norme() > ConstMath::trespetit))
  {
    std::cout << "\nErreur : la norme du vecteur de def de la droite est trop petite !" << std::endl;
    throw ErrAcquisition();
  }
  return Droite(A, U);
}

Plan Maillage::Plan_saisi(const Coordonnee& A, const Coordonnee& N)
{
  // The threshold is absolute and applies to N as given, before any scaling. For a plane through
  // three nodes, N is a cross product whose norm is twice the area of their triangle, so aligned
  // nodes are refused here.
  if (!(N.Norme() > ConstMath::petit))
  {
    std::cout << "\nErreur : la norme du vecteur est trop petite !"
              << "\nnorme = " << N.Norme() << std::endl;
    throw ErrAcquisition();
  }
  return Plan(A, N);
}

Coordonnee Maillage::Acquisition_interactive_point()
{
  const bool fr = ParaGlob::Francais();
  const int dim = ParaGlob::Dimension();
  std::cout << (fr ? "\n coordonnee d'un point  (" : "\n coordinates of a point  (") << dim
            << (fr ? " reels) " : " reals) ")
            << (fr ? "\n ou un noeud -> rep: noeud= <un num noeud> "
                   : "\n or one node -> answer: noeud= <un num noeud> ")
            << std::flush;
  const std::string ligne = Ligne_reponse();
  // Leaving out the first letter accepts "noeud=" and "Noeud=" alike. An answer without this text
  // is read as coordinates.
  if (ligne.find("oeud=") != std::string::npos)
  {
    int n = 0;
    Lit_numeros(ligne, 1, &n);
    std::cout << "\n numero de noeud lu " << n;
    return Position_noeud_saisi(n);
  }
  const Coordonnee P = Lit_coordonnees(ligne, dim);
  std::cout << "\n --> coordonnees lues: " << P;
  return P;
}

// The norm is not tested here: an answer with no readable real gives a zero vector, which the
// caller must be ready to receive.
Coordonnee Maillage::Acquisition_interactive_vecteur()
{
  const bool fr = ParaGlob::Francais();
  const int dim = ParaGlob::Dimension();
  std::cout << (fr ? "\n coordonnee du vecteur (" : "\n coordinates of a the vector (") << dim
            << (fr ? " reels) " : " reals) ")
            << (fr ? "\n ou 2 noeuds pour tout le plan " : "\n or 2 nodes for the whole plane ")
            << "\n       -> noeudi= <num1>  <num2> " << std::endl;
  const std::string ligne = Ligne_reponse();
  if (ligne.find("noeudi=") != std::string::npos)
  {
    int num[2] = {0, 0};
    Lit_numeros(ligne, 2, num);
    std::cout << "\n numeros de noeud lu " << num[0] << ", " << num[1];
    // The vector runs from the first node to the second: "noeudi= 4 9" gives the position of 9
    // minus that of 4, and swapping the numbers reverses it.
    return Position_noeud_saisi(num[1]) - Position_noeud_saisi(num[0]);
  }
  const Coordonnee V = Lit_coordonnees(ligne, dim);
  std::cout << "\n --> coordonnees lues: " << V;
  return V;
}

Droite Maillage::Acquisition_interactive_droite()
{
  const bool fr = ParaGlob::Francais();
  const int dim = ParaGlob::Dimension();
  const char* ou_noeud =
      fr ? "\n ou un noeud -> rep: noeud= <un num noeud> " : "\n or one node -> answer: noeud= <un num noeud> ";
  Coordonnee pts[2];
  // The two points are answered independently, so a node may be combined with typed coordinates.
  for (int k = 0; k < 2; ++k)
  {
    if (k == 0)
      std::cout << (fr ? "\n coordonnee d'un point de la droite (" : "\n coordinates of a point of the line (");
    else
      std::cout << (fr ? "\n coordonnee du second point de la droite ("
                       : "\n coordinates of the second point of the line (");
    std::cout << dim << (fr ? " reels) " : " reals) ") << ou_noeud << std::endl;
    const std::string ligne = Ligne_reponse();
    if (ligne.find("oeud=") != std::string::npos)
    {
      int n = 0;
      Lit_numeros(ligne, 1, &n);
      std::cout << "\n numero de noeud lu " << n;
      pts[k] = Position_noeud_saisi(n);
    }
    else
    {
      pts[k] = Lit_coordonnees(ligne, dim);
      std::cout << "\n --> coordonnees lues: " << pts[k];
    }
  }
  return Droite_saisie(pts[0], pts[1]);
}

Plan Maillage::Acquisition_interactive_plan()
{
  const bool fr = ParaGlob::Francais();
  const int dim = ParaGlob::Dimension();
  std::cout << (fr ? "\n coordonnee d'un point du premier plan (" : "\n coordinates of a point of the first plane (")
            << dim << (fr ? " reels) " : " reals) ")
            << (fr ? "\n ou un noeud -> rep: noeud= <un num noeud> "
                   : "\n or one node -> answer: noeud= <un num noeud> ")
            << (fr ? "\n ou 3 noeuds pour tout le plan " : "\n or 3 nodes for the whole plane ")
            << "\n       -> noeudi= <num1>  <num2>  <num3>" << std::endl;
  const std::string ligne = Ligne_reponse();
  Coordonnee A;
  // This test does not catch the three-node form, because in "noeudi=" an i stands between the d
  // and the equals sign.
  if (ligne.find("oeud=") != std::string::npos)
  {
    int n = 0;
    Lit_numeros(ligne, 1, &n);
    std::cout << "\n numero de noeud lu " << n;
    A = Position_noeud_saisi(n);
    std::cout << "\n --> coordonnees lues: " << A;
  }
  else if (ligne.find("oeudi=") != std::string::npos)
  {
    int num[3] = {0, 0, 0};
    Lit_numeros(ligne, 3, num);
    std::cout << "\n numeros de noeud lu " << num[0] << ", " << num[1] << ", " << num[2];
    // The normal is built by a cross product, which needs three components.
    if (dim != 3)
    {
      std::cout << (fr ? "\n erreur: un plan par 3 noeuds n'existe qu'en dimension 3 "
                       : "\n error: a plane through 3 nodes exists only in dimension 3 ")
                << std::endl;
      throw ErrAcquisition();
    }
    const Coordonnee& P1 = Position_noeud_saisi(num[0]);
    const Coordonnee& P2 = Position_noeud_saisi(num[1]);
    const Coordonnee& P3 = Position_noeud_saisi(num[2]);
    // The three nodes fix the plane, so no normal is asked for. Nodes at (0,0,0), (1,0,0) and
    // (0,1,0) give the normal (0,0,1); swapping the last two reverses it.
    return Plan_saisi(P1, Util::ProdVec_coor(P2 - P1, P3 - P1));
  }
  else
  {
    A = Lit_coordonnees(ligne, dim);
    std::cout << "\n --> coordonnees lues: " << A;
  }
  std::cout << (fr ? "\n coordonnees de la normale du  plan (" : "\n coordinates of the plane normal  (") << dim
            << (fr ? " reels) " : " reals) ") << std::endl;
  // the normal's reals may span lines
  Coordonnee N(dim);
  for (int i = 1; i <= dim; ++i)
  {
    // Repeated for each component, since the input may end between two reals.
    Verifie_fin_saisie();
    double x = 0.;
    if (!(std::cin >> x))
    {
      // The failed state must be cleared first, otherwise the ignore below would skip nothing. The
      // end test then separates exhausted input from an unreadable word.
      std::cin.clear();
      if (Fin_de_saisie()) Abandon_fin_saisie();
      // The rest of the faulty line is dropped, so that a caller catching the exception resumes on
      // a fresh line.
      std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
      std::cout << (fr ? "\n erreur: la normale attend " : "\n error: the normal needs ") << dim
                << (fr ? " reels " : " reals ") << std::endl;
      throw ErrAcquisition();
    }
    N(i) = x;
  }
  std::cout << "\n --> normale lue: " << N;
  // A last real ending exactly at the end of input leaves the end bit set, which would make the
  // ignore fail.
  std::cin.clear();
  // Extraction stops right after the last real. Whatever follows on its line, end of line
  // included, is discarded so that it is not taken for the next answer.
  std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  return Plan_saisi(A, N);
}
