/*
 * Turns a resultant Re and a moment Mo given at a centre into point forces on a set of nodes.
 * Lecture (or the stream operator >>) fills in values, names and the kind of centre; the
 * Mise_en_place methods and Def_tab_noeud_pour_centre then bind the names to functions and nodes,
 * which must be done before Force is called. Force refreshes Ce, Re and Mo in that order and hands
 * over to Repartit, which reads Re and Mo as members and either fills the forces or gives a reason
 * for refusing. Refus_a_la_lecture runs the same spreading on a copy, at the initial positions, so
 * that a load that cannot be carried is found before the calculation.
 */
#include "conditions/PTorseurPonct.h"

#include <cmath>
#include <iostream>
#include <sstream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/Util.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "nodes/Reference.h"
#include "nodes/ReferenceNE.h"

namespace {

const char* const ou_lecture = " PTorseurPonct::Lecture(";

// Shows the current record and throws, so callers need no return value after it; the specific
// message must be printed before the call.
[[noreturn]] void Erreur_lecture(UtilLecture& entreePrinc)
{
  std::cout << "\n PTorseurPonct::Lecture(.. " << std::endl;
  entreePrinc.MessageBuffer("**erreur**");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// A real of the record; a word that is no number is a reading error.
double Reel_lu(UtilLecture& entreePrinc)
{
  // The word is taken as text before it is converted, so the message can quote what was really
  // read.
  std::string mot;
  *entreePrinc.flot_donnee >> mot;
  if (entreePrinc.flot_donnee->fail() || !isNumeric(mot.c_str(), 10))
  {
    std::cout << "\n erreur en lecture d'un nombre, on a lu: \"" << mot << "\" ";
    Erreur_lecture(entreePrinc);
  }
  return ChangeReel(mot);
}

// A node number of the record; anything else is a reading error.
int Entier_lu(UtilLecture& entreePrinc)
{
  std::string mot;
  *entreePrinc.flot_donnee >> mot;
  std::istringstream s(mot);
  int n = 0;
  // Both tests are needed: "12" gives 12 and ends the word, "12.5" gives 12 but stops at the point
  // and is refused, and a missing word fails at the first test.
  if (!(s >> n) || !s.eof())
  {
    std::cout << "\n erreur en lecture d'un numero de noeud, on a lu: \"" << mot << "\" ";
    Erreur_lecture(entreePrinc);
  }
  return n;
}

// Reads as many reals as V has components, so V must already have the dimension of the space; the
// constructor sees to that for Re, Mo and Ce.
void Vecteur_lu(UtilLecture& entreePrinc, Coordonnee& V)
{
  for (int i = 1; i <= V.Dimension(); ++i)
    V(i) = Reel_lu(entreePrinc);
}

// When the next word of the record is mot_cle: that word, then the name that follows; a
// keyword further on is not looked for (the words before it would be passed over).
bool Nom_apres(UtilLecture& entreePrinc, const char* mot_cle, std::string& nom, const char* quoi)
{
  std::istream& flot = *entreePrinc.flot_donnee;
  // The position is kept so that a word that is not the keyword can be given back to the next
  // reader, for instance the first component of Re. It is -1 when the stream had already reached
  // its end, and then there is nowhere to return to.
  const std::streampos debut = flot.tellg();
  std::string mot;
  if (!(flot >> mot) || mot != mot_cle)
  {
    // clear comes before seekg because a stream in the failed state does not move. It also leaves
    // the stream usable when the record ended before the optional keyword.
    flot.clear();
    if (debut != std::streampos(-1))
      flot.seekg(debut);
    return false;
  }
  if (!(flot >> nom))
  {
    std::cout << "\n erreur de syntaxe en lecture du nom de la fonction nD " << quoi;
    Erreur_lecture(entreePrinc);
  }
  return true;
}

// Checks the number of components of a bound function against n.
void Verif_composantes(const Fonction_nD* f, int n, const char* cas, const char* fin)
{
  // The test is on the number of returned values, not on the arguments of the function. A mismatch
  // goes to Sortie(1) and is not reported to the caller.
  if (f->NbComposante() != n)
  {
    std::cout << "\n *** erreur dans  l'utilisation d'une fonction nD avec grandeur(s) globale(s)" << cas
              << " en retour, le nombre de composante" << f->NbComposante() << fin << std::endl;
    Sortie(1);
  }
}

// Names are written to a stream that is read back word by word, so an empty one needs a visible
// placeholder or every later field would shift by one. The placeholder is static because a
// reference to it is returned.
const std::string& Ou_blanc(const std::string& nom)
{
  static const std::string blanc("_");
  return nom.empty() ? blanc : nom;
}

// Reverse of Ou_blanc: "_" becomes an empty name again, which means that no object can really bear
// the name "_".
std::string Lu_ou_vide(std::istream& ent)
{
  std::string nom;
  ent >> nom;
  return nom == "_" ? std::string() : nom;
}

}  // namespace

// Re, Mo and Ce take their size here, so the dimension of the space must be known to ParaGlob
// before a torsor is built. The centre starts as type 1, the fixed point Ce; 2 is a function, 3 a
// node and 4 the centroid of several nodes.
PTorseurPonct::PTorseurPonct()
    : BlocGen(1, 0), Re(ParaGlob::Dimension()), nom_fnD_Re(), fnD_Re(nullptr), Mo(ParaGlob::Dimension()),
      nom_fnD_Mo(), fnD_Mo(nullptr), Ce(ParaGlob::Dimension()), fnD_Ce(nullptr), nom_fnD_Ce(),
      noeud_Ce(nullptr), num_noeud(0), temps_Ce(TEMPS_0), nom_ref_pour_Ce(), nom_mail_ref_pour_Ce(),
      tab_noeud_Ce(), type_centre(1), nom_fnD_poids(), fnD_poids(nullptr), tab_poids(), tab_vect()
{
}

// The record is read strictly in order: name, TORSEUR_PONCT, Re=, Mo=, centre_=, then an optional
// weight function. Only names and numbers are stored; the pointers stay null until the binding
// methods are called.
void PTorseurPonct::Lecture(UtilLecture& entreePrinc)
{
  std::istream& flot = *entreePrinc.flot_donnee;
  std::string mot;
  flot >> mot;
  Change_nom(1, mot);
  entreePrinc.Lecture_et_verif_mot_cle(ou_lecture, "TORSEUR_PONCT");
  entreePrinc.Lecture_et_verif_mot_cle(ou_lecture, "Re=");
  // Name and pointer are reset together, here and for the other functions, so that reading into an
  // object already in use cannot keep a function of the former load. When a function is named, Re
  // keeps its old components until Resultante evaluates it.
  nom_fnD_Re.clear();
  fnD_Re = nullptr;
  if (!Nom_apres(entreePrinc, "Fonction_nD_Re:", nom_fnD_Re, "pour la resultante "))
    Vecteur_lu(entreePrinc, Re);
  entreePrinc.Lecture_et_verif_mot_cle(ou_lecture, "Mo=");
  nom_fnD_Mo.clear();
  fnD_Mo = nullptr;
  if (!Nom_apres(entreePrinc, "Fonction_nD_Mo:", nom_fnD_Mo, "pour le moment "))
    Vecteur_lu(entreePrinc, Mo);
  entreePrinc.Lecture_et_verif_mot_cle(ou_lecture, "centre_=");
  nom_fnD_Ce.clear();
  fnD_Ce = nullptr;
  noeud_Ce = nullptr;
  tab_noeud_Ce.Change_taille(0);
  nom_mail_ref_pour_Ce.clear();
  nom_ref_pour_Ce.clear();
  num_noeud = 0;
  // The function keyword is tested as the next word, whereas the two node forms are recognised
  // anywhere in the filtered line. Without any of them the words that follow are taken as the
  // coordinates of a fixed centre.
  const std::string& ligne = entreePrinc.ligne_filtree;
  if (Nom_apres(entreePrinc, "Fonction_nD_centre_:", nom_fnD_Ce, "pour le centre d'application du moment "))
    type_centre = 2;
  else if (ligne.find("centre_noeud_=") != std::string::npos)
  {
    entreePrinc.Lecture_et_verif_mot_cle(ou_lecture, "centre_noeud_=");
    // the mesh of the node, when named, comes right after the keyword
    const std::streampos debut = flot.tellg();
    flot >> mot;
    if (mot == "nom_mail=")
      flot >> nom_mail_ref_pour_Ce;
    else
    {
      // The word just read was the node number itself, so the stream goes back for Entier_lu to
      // read and check it.
      flot.clear();
      flot.seekg(debut);
    }
    num_noeud = Entier_lu(entreePrinc);
    flot >> mot;
    temps_Ce = Id_nom_dure(mot);
    type_centre = 3;
  }
  else if (ligne.find("centre_gravite_ref_=") != std::string::npos)
  {
    entreePrinc.Lecture_et_verif_mot_cle(ou_lecture, "centre_gravite_ref_=");
    flot >> mot;
    // Unlike the node form, no step back is needed: without "nom_mail=" the word already read is
    // the name of the reference.
    if (mot == "nom_mail=")
      flot >> nom_mail_ref_pour_Ce >> nom_ref_pour_Ce;
    else
      nom_ref_pour_Ce = mot;
    flot >> mot;
    temps_Ce = Id_nom_dure(mot);
    type_centre = 4;
  }
  else
  {
    Vecteur_lu(entreePrinc, Ce);
    type_centre = 1;
  }
  nom_fnD_poids.clear();
  fnD_poids = nullptr;
  // The result is ignored on purpose of the syntax: the weight function is optional, and an empty
  // name gives each node the weight 1 in Repartit.
  Nom_apres(entreePrinc, "Fonction_nD_Poids:", nom_fnD_poids, "pour la repartition de poids ");
}

// Binds each name that is not empty to its function and checks the size of the result: the space
// dimension for Re, Mo and the centre, 1 for the weight. False means only a conflict over the
// centre; a wrong size goes to Sortie(1) instead.
bool PTorseurPonct::Mise_en_place_des_fonction_nD(const LesFonctions_nD& lesFonctions)
{
  const int dim = ParaGlob::Dimension();
  bool ok = true;
  if (!nom_fnD_Re.empty())
  {
    fnD_Re = lesFonctions.Trouve(nom_fnD_Re);
    Verif_composantes(fnD_Re, dim, " cas du calcul de la resultante d'un torseur",
                      (std::string(" est different de la dimension de l'espace : ") + std::to_string(dim)).c_str());
  }
  if (!nom_fnD_Mo.empty())
  {
    fnD_Mo = lesFonctions.Trouve(nom_fnD_Mo);
    Verif_composantes(fnD_Mo, dim, " cas du calcul du moment d'un torseur",
                      (std::string(" est different de la dimension de l'espace : ") + std::to_string(dim)).c_str());
  }
  if (!nom_fnD_Ce.empty())
  {
    fnD_Ce = lesFonctions.Trouve(nom_fnD_Ce);
    Verif_composantes(fnD_Ce, dim, " cas du calcul du centre d'un torseur",
                      (std::string(" est different de la dimension de l'espace : ") + std::to_string(dim)).c_str());
    // After Lecture a named centre function already goes with type 2. A type still at 1 is raised
    // to 2, while a centre defined by nodes is a contradiction and is left as it is.
    if (type_centre == 1)
      type_centre = 2;
    else if (type_centre == 3 || type_centre == 4)
    {
      std::cout << "\n erreur de definition du centre de calcul du moment (torseur ponctuel) "
                << " le centre a deja ete defini comme :"
                << (type_centre == 3 ? " centre noeud " : " centre de gravite d'un groupe de noeuds ");
      ok = false;
    }
  }
  if (!nom_fnD_poids.empty())
  {
    fnD_poids = lesFonctions.Trouve(nom_fnD_poids);
    Verif_composantes(fnD_poids, 1,
                      " cas du calcul des poids aux points, pour le centre de gravite  d'un torseur",
                      " est different de 1 ! ");
  }
  return ok;
}

// Stores pointers to the nodes without owning them, so the nodes must outlive their use in Centre.
// An empty list changes nothing in the type of centre; one node gives type 3 and several give type
// 4, so a reference holding a single node is handled as a node centre, with the same temps_Ce.
bool PTorseurPonct::Def_tab_noeud_pour_centre(const std::list<const Noeud*>& liste)
{
  tab_noeud_Ce.Change_taille(static_cast<int>(liste.size()));
  int k = 1;
  for (const Noeud* n : liste)
    tab_noeud_Ce(k++) = n;
  tab_poids.Change_taille(tab_noeud_Ce.Taille());
  tab_vect.Change_taille(tab_noeud_Ce.Taille());
  if (liste.empty())
    return true;
  // A centre given by a function excludes nodes. The refusal is returned to the caller, and the
  // type stays 2.
  if (type_centre == 2)
  {
    std::cout << "\n erreur de definition du centre de calcul du moment (torseur ponctuel) "
              << " le centre a deja ete defini comme : fonction nD ";
    return false;
  }
  if (liste.size() == 1)
  {
    type_centre = 3;
    noeud_Ce = liste.front();
  }
  else
    type_centre = 4;
  return true;
}

// Turns the mesh name and node number that were read into a node pointer. Must run before Centre
// for a centre given as a node number, since Centre dereferences noeud_Ce.
bool PTorseurPonct::Mise_en_place_noeud_centre(const LesMaillages& lesMail)
{
  // A number of 0 means that no node was asked for by number, as when a one-node list made the
  // centre type 3; there is then nothing to look up.
  if (type_centre != 3 || num_noeud == 0)
    return true;
  // A node given without a mesh name belongs to mesh 1.
  int num_mail = 1;
  if (!nom_mail_ref_pour_Ce.empty())
  {
    num_mail = lesMail.NumMaillage(nom_mail_ref_pour_Ce);
    if (num_mail == 0)
    {
      std::cout << "\n erreur: le maillage " << nom_mail_ref_pour_Ce
                << " du noeud centre d'un torseur ponctuel n'existe pas "
                << "\n PTorseurPonct::Mise_en_place_noeud_centre(..." << std::endl;
      Sortie(1);
    }
  }
  // Meshes and nodes are numbered from 1. The mesh number is tested first because the number of
  // nodes is asked of that mesh.
  if (num_mail > lesMail.NbMaillage() || num_noeud < 1 || num_noeud > lesMail.Nombre_noeud(num_mail))
  {
    std::cout << "\n erreur: le noeud " << num_noeud << " centre d'un torseur ponctuel n'existe pas dans le maillage "
              << num_mail << "\n PTorseurPonct::Mise_en_place_noeud_centre(..." << std::endl;
    Sortie(1);
  }
  // The one-element list goes through the common path, which sets noeud_Ce and the node table
  // together.
  return Def_tab_noeud_pour_centre(std::list<const Noeud*>(1, &lesMail.Noeud_LesMaille(num_mail, num_noeud)));
}

namespace {

// Position of a node at the time of the centre.
Coordonnee Position(const Noeud& n, Enum_dure temps)
{
  // Times other than 0 and t are taken as t+dt. Those coordinates are held through a pointer that
  // may be null, hence the test before it is dereferenced.
  switch (temps)
  {
    case TEMPS_0: return n.Coord0();
    case TEMPS_t: return n.Coord1();
    default:
      if (n.Coord2() == nullptr)
      {
        std::cout << "\n erreur: le noeud " << n.Num_noeud() << " n'a pas de coordonnees a t+dt "
                  << "\n PTorseurPonct::Centre()" << std::endl;
        Sortie(1);
      }
      return *n.Coord2();
  }
}

// Eigenvalues lambda and unit eigenvectors (the columns of V) of the symmetric A, by
// Jacobi rotations; A is overwritten.
void Propres_symetrique_3(double A[3][3], double lambda[3], double V[3][3])
{
  // V starts as the identity and collects the same rotations as the columns of A, so at the end
  // column i of V goes with lambda[i].
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) V[i][j] = i == j ? 1. : 0.;
  for (int balayage = 0; balayage < 50; ++balayage)
  {
    const double hors = std::fabs(A[0][1]) + std::fabs(A[0][2]) + std::fabs(A[1][2]);
    const double diag = std::fabs(A[0][0]) + std::fabs(A[1][1]) + std::fabs(A[2][2]);
    // The first bound stops a null matrix, for which a relative test has no scale; the second
    // compares the off-diagonal terms with the diagonal. The limit of 50 sweeps ends the loop if
    // neither is reached.
    if (hors <= 1.e-300 || hors <= 1.e-17 * diag) break;
    for (int p = 0; p < 2; ++p)
      for (int q = p + 1; q < 3; ++q)
      {
        // A term already null needs no rotation, and theta would divide by it.
        if (A[p][q] == 0.) continue;
        const double theta = (A[q][q] - A[p][p]) / (2. * A[p][q]);
        // t is the smaller root of t*t + 2*theta*t - 1 = 0, so the rotation is at most 45 degrees.
        // With A[p][p] = A[q][q] = 2 and A[p][q] = 1: theta = 0, t = 1, c = sn = 0.707, and the
        // diagonal terms become 1 and 3.
        const double t = (theta >= 0. ? 1. : -1.) / (std::fabs(theta) + std::sqrt(theta * theta + 1.));
        const double c = 1. / std::sqrt(t * t + 1.), sn = t * c;
        for (int k = 0; k < 3; ++k)
        {
          const double akp = A[k][p], akq = A[k][q];
          A[k][p] = c * akp - sn * akq;
          A[k][q] = sn * akp + c * akq;
        }
        // The rows are turned after the columns and use the values just changed: both loops
        // together make the product R^T A R, which keeps A symmetric and its eigenvalues
        // unchanged.
        for (int k = 0; k < 3; ++k)
        {
          const double apk = A[p][k], aqk = A[q][k];
          A[p][k] = c * apk - sn * aqk;
          A[q][k] = sn * apk + c * aqk;
        }
        for (int k = 0; k < 3; ++k)
        {
          const double vkp = V[k][p], vkq = V[k][q];
          V[k][p] = c * vkp - sn * vkq;
          V[k][q] = sn * vkp + c * vkq;
        }
      }
  }
  // The eigenvalues come out in no particular order; the caller has to look for the one it wants.
  for (int i = 0; i < 3; ++i) lambda[i] = A[i][i];
}

// Whether the points P lie on one line (their inertia about their centroid G has a null
// eigenvalue), with G and the line's direction d then.
bool Sur_une_ligne(const Tableau<Coordonnee>& P, Coordonnee& G, Coordonnee& d)
{
  // The points must have three components. G is their plain mean, without the weights, and d is
  // usable only when the result is true: before that it is just the longest offset from G, not yet
  // a unit vector. Its sign follows the first farthest point, so callers should use it only up to
  // sign.
  const int n = P.Taille();
  G = Coordonnee(3);
  for (int k = 1; k <= n; ++k) G += P(k);
  G /= n;
  double s = 0., e_loin = -1.;
  double J[3][3] = {{0., 0., 0.}, {0., 0., 0.}, {0., 0., 0.}};
  for (int k = 1; k <= n; ++k)
  {
    const Coordonnee e = P(k) - G;
    s += e * e;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) J[i][j] -= e(i + 1) * e(j + 1);
    if (e * e > e_loin)
    {
      e_loin = e * e;
      d = e;
    }
  }
  // Points that all coincide have no direction and do not count as a line.
  if (s < ConstMath::petit) return false;
  for (int i = 0; i < 3; ++i) J[i][i] += s;
  const double det = J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) -
                     J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0]) +
                     J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]);
  // The inertia of points on a line has the eigenvalues 0, s and s, so its determinant vanishes.
  // Dividing by s cubed makes the test independent of the unit of length. For x = 0, 1, 2 on one
  // axis: s = 2, J = diag(0, 2, 2), determinant 0, and d = (-1, 0, 0).
  if (det > 1.e-12 * s * s * s) return false;
  d /= std::sqrt(e_loin);
  return true;
}

}  // namespace

// Brings Ce up to date in place and returns a reference to it, so a later call changes what an
// earlier caller holds; Force takes a copy. Type 1 returns Ce as it was read.
const Coordonnee& PTorseurPonct::Centre()
{
  switch (type_centre)
  {
    case 2:
    {
      // No point exists yet at which local variables could be evaluated, so a function with named
      // variables is refused here, unlike those of Re and Mo.
      if (fnD_Ce->Nom_variables().Taille() != 0)
      {
        std::cout << "\n *** erreur en retour de l'utilisation d'une fonction nD utilisant les coordonnees du point"
                  << " cas du calcul du centre d'un torseur"
                  << " actuellement la fonction doit avoir uniquement comme parametres des variables globales "
                  << "\n fonction nD: ";
        fnD_Ce->Affiche();
        Affiche();
        Sortie(1);
      }
      const Tableau<double>& v = *fnD_Ce->Valeur_pour_variables_globales();
      for (int i = 1; i <= Ce.Dimension() && i <= v.Taille(); ++i)
        Ce(i) = v(i);
      break;
    }
    case 3: Ce = Position(*noeud_Ce, temps_Ce); break;
    case 4:
    {
      // Ce keeps its value between calls, so the sum must start from zero. The mean gives the
      // nodes equal weight; the weight function plays no part in it.
      Ce.Zero();
      for (int k = 1; k <= tab_noeud_Ce.Taille(); ++k)
        Ce += Position(*tab_noeud_Ce(k), temps_Ce);
      if (tab_noeud_Ce.Taille() != 0)
        Ce /= tab_noeud_Ce.Taille();
      break;
    }
    default: break;
  }
  return Ce;
}

// Evaluates f into V by the kind of its arguments: global variables alone, or the coordinates of
// the point M. Other dependencies are refused when Depend_M() is positive; when it is 0, v stays
// null and V keeps its previous value.
void PTorseurPonct::Evalue(Fonction_nD* f, const Coordonnee& M, Coordonnee& V, const char* quoi, const char* permis)
{
  const Tableau<double>* v = nullptr;
  if (f->Nom_variables().Taille() == 0)
    v = f->Valeur_pour_variables_globales();
  else if (f->Depend_M() < 0)
  {
    Tableau<double> vide;
    Tableau<Coordonnee> point(1, M);
    v = f->Val_FnD_Evoluee(&vide, &point, nullptr);
  }
  else if (f->Depend_M() > 0)
  {
    std::cout << "\n *** erreur en retour de l'utilisation d'une fonction nD utilisant les coordonnees du point"
              << quoi << permis << "\n fonction nD: ";
    f->Affiche();
    Affiche();
    Sortie(1);
  }
  // The copy is limited by the size of both sides, so components without a returned value are left
  // unchanged.
  if (v != nullptr)
    for (int i = 1; i <= V.Dimension() && i <= 3 && i <= v->Taille(); ++i)
      V(i) = (*v)(i);
}

// The value is stored in the member Re, which is where Repartit looks for it. Without a function M
// plays no part and the value read is returned.
const Coordonnee& PTorseurPonct::Resultante(const Coordonnee& M)
{
  if (fnD_Re != nullptr)
    Evalue(fnD_Re, M, Re, " cas du calcul de la resultante d'un torseur",
           " actuellement la fonction doit avoir uniquement comme parametres, les coordonnees du point et/ou    "
           "eventuellement des variables globales ");
  return Re;
}

// Same scheme as Resultante; Mo is the moment about the centre, not about the centroid of the
// loaded nodes.
const Coordonnee& PTorseurPonct::Moment(const Coordonnee& M)
{
  if (fnD_Mo != nullptr)
    Evalue(fnD_Mo, M, Mo, " cas du calcul du moment d'un torseur",
           " actuellement la fonction doit avoir uniquement comme parametres, les coordonnees du point et "
           "eventuellement des variables globales ");
  return Mo;
}

// tab_P holds the current positions and tab_P0, when given, the initial ones used to judge whether
// the moment can be carried. facteur only scales the figures shown in the warnings: tab_F is
// returned without it.
void PTorseurPonct::Force(const Tableau<Coordonnee>& tab_P, Tableau<Coordonnee>& tab_F,
                          const Tableau<Coordonnee>* tab_P0, double facteur)
{
  // The centre must come first, since the functions of Re and Mo are evaluated at it. Both results
  // are ignored because the calls serve to refresh the members.
  const Coordonnee C = Centre();
  Resultante(C);
  Moment(C);
  std::string raison;
  if (!Repartit(tab_P, C, tab_F, raison, tab_P0, facteur))
  {
    std::cout << raison;
    Affiche();
    Sortie(1);
  }
}

// Centre matching the initial positions: the nodes are taken at time 0 whatever temps_Ce says. It
// does not touch Ce, which still holds the current centre; for a centre given by a function that
// last value is what is returned.
Coordonnee PTorseurPonct::Centre_initial() const
{
  switch (type_centre)
  {
    case 3: return noeud_Ce != nullptr ? noeud_Ce->Coord0() : Ce;
    case 4:
    {
      if (tab_noeud_Ce.Taille() == 0) return Ce;
      Coordonnee C(Ce.Dimension());
      for (int k = 1; k <= tab_noeud_Ce.Taille(); ++k) C += tab_noeud_Ce(k)->Coord0();
      return C / tab_noeud_Ce.Taille();
    }
    default: return Ce;
  }
}

// Finds forces whose sum is Re and whose moment about C is Mo. Re is first shared by weight, which
// acts like Re at the weighted centroid G, then forces of zero sum add the missing moment MG. On
// false, raison holds the message and tab_F must not be used. Re and Mo are read as they stand, so
// they must be evaluated beforehand.
bool PTorseurPonct::Repartit(const Tableau<Coordonnee>& tab_P, const Coordonnee& C, Tableau<Coordonnee>& tab_F,
                             std::string& raison, const Tableau<Coordonnee>* tab_P0, double facteur)
{
  const int n = tab_P.Taille();
  if (n == 0)
  {
    tab_F.Change_taille(0);
    return true;
  }
  if (n == 1)
  {
    // Moment left once Re acts at the node. With C at the origin, the node at (2,0,0) and Re =
    // (0,3,0), the force alone gives (0,0,6): Mo = (0,0,6) leaves nothing, while Mo = 0 leaves
    // (0,0,-6), which a single node cannot carry.
    const Coordonnee MG = Mo - Util::ProdVec_coor(tab_P(1) - C, Re);
    // A node carries no moment about itself: that is judged on the initial positions; the
    // moment that the motion of the node away from the centre adds is left out.
    const bool initiales = tab_P0 != nullptr && tab_P0->Taille() == 1;
    const Coordonnee MG0 = initiales ? Mo - Util::ProdVec_coor((*tab_P0)(1) - Centre_initial(), Re) : MG;
    if (MG0.Norme() > ConstMath::petit)
    {
      const Coordonnee& MG = MG0;
      std::ostringstream m;
      m << "\n *** erreur dans le calcul de la repartition du moment d'un torseur d'action,"
        << " ici il n'y a qu'un point, et le moment en se point n'est pas nul, MG= " << MG
        << " le transfert  n'est pas possible!!  ";
      raison = m.str();
      return false;
    }
    // Size of the moments at play, so that the warning depends on a ratio and not on units.
    // averti_ligne limits it to one message per object, shared with the warning for aligned nodes.
    const double echelle = Mo.Norme() + Re.Norme() * (tab_P(1) - C).Norme();
    if (!averti_ligne && MG.Norme() > 1.e-3 * echelle && MG.Norme() > ConstMath::petit &&
        ParaGlob::NiveauImpression() > 0)
    {
      averti_ligne = true;
      std::cout << "\n attention: torseur ponctuel sur un seul noeud, le moment " << facteur * MG
                << " autour du noeud (" << 1.e-3 << " fois l'echelle du torseur " << facteur * echelle
                << " au moins), que son mouvement ajoute, n'est pas porte" << std::endl;
    }
    tab_F.Change_taille(1);
    tab_F(1) = Re;
    return true;
  }
  tab_F.Change_taille(n);
  tab_poids.Change_taille(n);
  tab_vect.Change_taille(n);
  const int dim = C.Dimension();
  Tableau<double> arguments(dim + 1);
  double W = 0.;
  for (int k = 1; k <= n; ++k)
  {
    double w = 1.;
    if (fnD_poids != nullptr)
    {
      // The weight function receives the distance to the centre, then the components of the
      // offset: for CP = (3,4,0) the arguments are 5, 3, 4, 0. The absolute value keeps a weight
      // from being negative, which the inertia sums below rely on.
      const Coordonnee CP = tab_P(k) - C;
      arguments(1) = CP.Norme();
      for (int i = 1; i <= dim; ++i)
        arguments(i + 1) = CP(i);
      w = std::fabs((*fnD_poids->Valeur_FnD_tab_scalaire(&arguments))(1));
    }
    tab_poids(k) = w;
    W += w;
  }
  // Weighted centroid. It makes the weighted offsets P_k - G sum to zero, which is why the forces
  // added later for the moment leave the resultant unchanged.
  Coordonnee G(dim);
  for (int k = 1; k <= n; ++k)
    G += (tab_poids(k) / W) * tab_P(k);
  // With weights 1 and 3 and Re = (0,8,0), the nodes receive (0,2,0) and (0,6,0).
  for (int k = 1; k <= n; ++k)
    tab_F(k) = (tab_poids(k) / W) * Re;
  // Moving Re from C to G changes the moment by (G - C) x Re; the rest is what the extra forces
  // must supply.
  const Coordonnee MG = Mo - Util::ProdVec_coor(G - C, Re);
  const double nMG = MG.Norme();
  // Nodes that lie on one line at first carry no moment along it: that is judged on their
  // initial positions; the part along the line their motion adds is left out below.
  const bool initiales = tab_P0 != nullptr && tab_P0->Taille() == n;
  Coordonnee G0(dim), d0(dim);
  const bool ligne = Sur_une_ligne(initiales ? *tab_P0 : tab_P, G0, d0);
  if (ligne)
  {
    // G0 is the unweighted centroid, which does not matter here: moving the point along the line
    // changes the moment only across the line, never its part along d0. The tolerance is relative
    // to the size of the moment.
    const Coordonnee MG0 = Mo - Util::ProdVec_coor(G0 - (initiales ? Centre_initial() : C), Re);
    if (std::fabs(MG0 * d0) > 1.e-8 * MG0.Norme() && MG0.Norme() > ConstMath::petit)
    {
      std::ostringstream m;
      m << "\n *** erreur dans le calcul de la repartition du moment d'un torseur d'action,"
        << " vers des forces ponctuelles"
        << " le moment quadratique est nul, on ne peut pas equilibrer le moment actuel MG= " << MG0
        << " le long de la ligne des noeuds " << d0;
      raison = m.str();
      return false;
    }
  }
  // A negligible moment is ignored, and the weight shares of Re are then the whole answer.
  if (nMG > ConstMath::petit)
  {
    const Coordonnee u = MG / nMG;
    // The forces w_k a x e_k (e_k = P_k - G) sum to zero and their moment about G is J a,
    // J the weighted inertia of the nodes about G. When every node lies in the plane
    // through G normal to MG, a is along MG and J a reduces to the polar moment.
    bool plan_normal = true;
    double s = 0.;
    for (int k = 1; k <= n; ++k)
    {
      const Coordonnee e = tab_P(k) - G;
      const double ee = e * e;
      s += tab_poids(k) * ee;
      // The offset is compared with its own length, so the test is one of angle; a node located at
      // G passes it.
      if (std::fabs(e * u) > ConstMath::petit * std::sqrt(ee)) plan_normal = false;
    }
    // Common refusal of the branches below; it fills raison and gives the false that Repartit
    // returns.
    auto refus = [&]() {
      std::ostringstream m;
      m << "\n *** erreur dans le calcul de la repartition du moment d'un torseur d'action,"
        << " vers des forces ponctuelles"
        << " le moment quadratique est nul, on ne peut pas equilibrer le moment actuel MG= " << MG;
      raison = m.str();
      return false;
    };
    if (plan_normal)
    {
      double J = 0.;
      for (int k = 1; k <= n; ++k)
      {
        const Coordonnee e = tab_P(k) - G;
        const Coordonnee f = e - (e * u) * u;
        J += tab_poids(k) * (f * f);
        // f x u is the reverse of the wanted direction u x f, hence the subtraction below. For
        // nodes of weight 1 at (1,0,0) and (-1,0,0) and MG = (0,0,4): J = 2, coef = 2, and the
        // forces are (0,2,0) and (0,-2,0), whose moment is 4.
        tab_vect(k) = Util::ProdVec_coor(f, u);
      }
      // No node has an arm about the axis of the moment, so no finite force could balance it.
      if (J < ConstMath::petit) return refus();
      const double coef = nMG / J;
      for (int k = 1; k <= n; ++k)
        tab_F(k) -= (tab_poids(k) * coef) * tab_vect(k);
    }
    else if (ligne)
    {
      // J = sum w (|e|^2 I - e e^T) of the current positions: a carries the moment along
      // its two principal axes of the line's section; the third, along the line, is left out
      double J[3][3] = {{s, 0., 0.}, {0., s, 0.}, {0., 0., s}};
      for (int k = 1; k <= n; ++k)
      {
        const Coordonnee e = tab_P(k) - G;
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) J[i][j] -= tab_poids(k) * e(i + 1) * e(j + 1);
      }
      double lambda[3], V[3][3];
      Propres_symetrique_3(J, lambda, V);
      // The inertia about the line is the smallest of the three, which identifies its axis even
      // after the nodes have moved slightly out of line.
      int i_ligne = 0;
      for (int i = 1; i < 3; ++i)
        if (lambda[i] < lambda[i_ligne]) i_ligne = i;
      Coordonnee a(3);
      double le_long = 0.;
      for (int i = 0; i < 3; ++i)
      {
        const double m_i = MG(1) * V[0][i] + MG(2) * V[1][i] + MG(3) * V[2][i];
        // Dividing by this tiny inertia would give huge forces. With unit weights at (-1,0,0),
        // (0,0.01,0) and (1,0,0) it is about 6.7e-5, and a moment of 1 along the line would need
        // forces of about 50, 100 and 50.
        if (i == i_ligne)
        {
          le_long = m_i;
          continue;
        }
        if (lambda[i] < ConstMath::petit) return refus();
        for (int j = 0; j < 3; ++j) a(j + 1) += m_i / lambda[i] * V[j][i];
      }
      // The second term is Re times the weighted root mean square distance of the nodes to G,
      // which keeps the scale meaningful when MG itself is small.
      const double echelle = nMG + Re.Norme() * std::sqrt(s / W);
      if (!averti_ligne && std::fabs(le_long) > 1.e-3 * echelle && ParaGlob::NiveauImpression() > 0)
      {
        averti_ligne = true;
        std::cout << "\n attention: torseur ponctuel sur des noeuds initialement alignes, la part "
                  << facteur * le_long << " du moment le long de leur ligne actuelle (" << 1.e-3
                  << " fois l'echelle du torseur " << facteur * echelle
                  << " au moins), que leur mouvement ajoute, n'est pas portee" << std::endl;
      }
      for (int k = 1; k <= n; ++k)
      {
        tab_vect(k) = Util::ProdVec_coor(a, tab_P(k) - G);
        tab_F(k) += tab_poids(k) * tab_vect(k);
      }
    }
    else
    {
      // With every weighted offset null the nodes act as a single point and have no arm for the
      // moment.
      if (s < ConstMath::petit) return refus();
      // J = sum w (|e|^2 I - e e^T), symmetric
      double J[3][3] = {{s, 0., 0.}, {0., s, 0.}, {0., 0., s}};
      // The farthest node gives the best-defined direction if the nodes turn out to be aligned;
      // its offset cannot be null since s is not.
      int k_loin = 1;
      double e_loin = -1.;
      for (int k = 1; k <= n; ++k)
      {
        const Coordonnee e = tab_P(k) - G;
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) J[i][j] -= tab_poids(k) * e(i + 1) * e(j + 1);
        if (e * e > e_loin)
        {
          e_loin = e * e;
          k_loin = k;
        }
      }
      // Cofactors already transposed, so that cof / det is the inverse of J and a = J^-1 MG can be
      // formed row by row.
      const double cof[3][3] = {
          {J[1][1] * J[2][2] - J[1][2] * J[2][1], J[0][2] * J[2][1] - J[0][1] * J[2][2],
           J[0][1] * J[1][2] - J[0][2] * J[1][1]},
          {J[1][2] * J[2][0] - J[1][0] * J[2][2], J[0][0] * J[2][2] - J[0][2] * J[2][0],
           J[0][2] * J[1][0] - J[0][0] * J[1][2]},
          {J[1][0] * J[2][1] - J[1][1] * J[2][0], J[0][1] * J[2][0] - J[0][0] * J[2][1],
           J[0][0] * J[1][1] - J[0][1] * J[1][0]}};
      const double det = J[0][0] * cof[0][0] + J[0][1] * cof[1][0] + J[0][2] * cof[2][0];
      Coordonnee a(3);
      // Same relative threshold as in Sur_une_ligne, but on the weighted inertia of the current
      // positions. Nodes that were not aligned at first may therefore still reach the other
      // branch.
      if (det > 1.e-12 * s * s * s)
      {
        for (int i = 0; i < 3; ++i)
          a(i + 1) = (cof[i][0] * MG(1) + cof[i][1] * MG(2) + cof[i][2] * MG(3)) / det;
      }
      else
      {
        // nodes on one line d: J = s (I - d d^T) carries the moments normal to d only
        const Coordonnee e = tab_P(k_loin) - G;
        const Coordonnee d = e / std::sqrt(e * e);
        // Forces at the nodes have no moment about the line that carries them, so a part of MG
        // along d is refused. What remains is normal to d, where J acts as a plain factor s.
        if (std::fabs(MG * d) > 1.e-8 * nMG) return refus();
        a = (MG - (MG * d) * d) / s;
      }
      for (int k = 1; k <= n; ++k)
      {
        tab_vect(k) = Util::ProdVec_coor(a, tab_P(k) - G);
        tab_F(k) += tab_poids(k) * tab_vect(k);
      }
    }
  }
  return true;
}

// The keywords are spelled as in Lecture. The four entries are returned in a fixed order, with an
// empty name where no function is used.
Tableau<Deux_String> PTorseurPonct::Noms_fonctions() const
{
  Tableau<Deux_String> noms(4);
  noms(1) = Deux_String("Fonction_nD_Re:", nom_fnD_Re);
  noms(2) = Deux_String("Fonction_nD_Mo:", nom_fnD_Mo);
  noms(3) = Deux_String("Fonction_nD_centre_:", nom_fnD_Ce);
  noms(4) = Deux_String("Fonction_nD_Poids:", nom_fnD_poids);
  return noms;
}

// Gives an empty string when nothing speaks against the load, or when it cannot be judged yet;
// otherwise the end of a sentence that the caller has to begin. It works from names and numbers,
// not from the bound pointers, so it can be called before the binding.
std::string PTorseurPonct::Refus_a_la_lecture(const Tableau<Coordonnee>& P0, const LesMaillages& lesMail,
                                              const LesReferences& lesRef, const LesFonctions_nD& lesFonctions) const
{
  // the axisymmetric model carries forces in its plane (x,y) and moments about z
  if (ParaGlob::AxiSymetrie())
  {
    // A component is examined only when it is constant, since the values of a function are not
    // known at this stage.
    const struct
    {
      bool fixe;
      const Coordonnee& V;
      int i;
      const char* nom;
    } composantes[3] = {{nom_fnD_Re.empty(), Re, 3, "la composante z de Re="},
                        {nom_fnD_Mo.empty(), Mo, 1, "la composante x de Mo="},
                        {nom_fnD_Mo.empty(), Mo, 2, "la composante y de Mo="}};
    for (const auto& c : composantes)
      if (c.fixe && c.V.Dimension() >= c.i && c.V(c.i) != 0.)
      {
        std::ostringstream m;
        m << " ne peut pas porter " << c.nom << " " << c.V(c.i)
          << " d'un chargement TORSEUR_PONCT : le modele axisymetrique ne prend que des forces dans son plan (x,y)"
          << " et des moments autour de z";
        return m.str();
      }
  }
  // the centre node, or the reference whose centroid is the centre, must exist in its mesh
  if (type_centre == 3 || type_centre == 4)
  {
    const int m = nom_mail_ref_pour_Ce.empty() ? 1 : lesMail.NumMaillage(nom_mail_ref_pour_Ce);
    const char* const mot = type_centre == 3 ? "centre_noeud_=" : "centre_gravite_ref_=";
    if (m < 1 || m > lesMail.NbMaillage())
      return std::string(" : le maillage ") + nom_mail_ref_pour_Ce + " du centre (" + mot + ") n'existe pas";
    if (type_centre == 3 && (num_noeud < 1 || num_noeud > lesMail.Nombre_noeud(m)))
      return " : le noeud " + std::to_string(num_noeud) + " du centre (centre_noeud_=) n'existe pas dans le maillage " +
             lesMail.NomMaillage(m);
    if (type_centre == 4)
    {
      // Trouve is called only once Existe has confirmed the name in this mesh.
      const Reference* ref = lesRef.Existe(nom_ref_pour_Ce, m) ? &lesRef.Trouve(nom_ref_pour_Ce, m) : nullptr;
      if (ref == nullptr)
        return " : la reference " + nom_ref_pour_Ce + " du centre (centre_gravite_ref_=) n'existe pas";
      if (ref->Indic() != 1)
        return " : la reference " + nom_ref_pour_Ce + " du centre (centre_gravite_ref_=) n'est pas une reference de"
               " noeuds";
      if (ref->Nb_entrees() == 0)
        return " : la reference " + nom_ref_pour_Ce + " du centre (centre_gravite_ref_=) est vide : elle n'a pas de"
               " centre de gravite";
    }
  }
  // The trial needs constant values and a centre known in advance. With a function for Re, Mo or
  // the centre, or with no loaded node, the load is accepted here and judged later by Force.
  if (!nom_fnD_Re.empty() || !nom_fnD_Mo.empty() || type_centre == 2 || P0.Taille() == 0)
    return std::string();
  // The centre is rebuilt from the initial coordinates in the mesh, as Centre_initial would do
  // from bound nodes. A lookup that fails on the way ends without a verdict.
  Coordonnee C = Ce;
  if (type_centre == 3)
  {
    const int m = nom_mail_ref_pour_Ce.empty() ? 1 : lesMail.NumMaillage(nom_mail_ref_pour_Ce);
    if (m < 1 || m > lesMail.NbMaillage() || num_noeud < 1 || num_noeud > lesMail.Nombre_noeud(m))
      return std::string();
    C = lesMail.Noeud_LesMaille(m, num_noeud).Coord0();
  }
  else if (type_centre == 4)
  {
    const int m = nom_mail_ref_pour_Ce.empty() ? 1 : lesMail.NumMaillage(nom_mail_ref_pour_Ce);
    if (m < 1 || m > lesMail.NbMaillage() || !lesRef.Existe(nom_ref_pour_Ce, m))
      return std::string();
    const Reference& ref = lesRef.Trouve(nom_ref_pour_Ce, m);
    if (ref.Indic() != 1)
      return std::string();
    // The cast relies on Indic() being 1, tested just before.
    const ReferenceNE& rne = static_cast<const ReferenceNE&>(ref);
    if (rne.Taille() == 0)
      return std::string();
    C.Zero();
    for (int k = 1; k <= rne.Taille(); ++k)
    {
      if (rne.Numero(k) < 1 || rne.Numero(k) > lesMail.Nombre_noeud(m))
        return std::string();
      C += lesMail.Noeud_LesMaille(m, rne.Numero(k)).Coord0();
    }
    C /= rne.Taille();
  }
  // the spreading run on a copy, with its weight function when it exists
  PTorseurPonct essai(*this);
  // The copied pointer is dropped in favour of the function found in lesFonctions, and a name not
  // found there ends the trial without a verdict. Working on the copy keeps the weight tables and
  // the warning flag of this object unchanged.
  essai.fnD_poids = nullptr;
  if (!nom_fnD_poids.empty())
  {
    if (!lesFonctions.Existe(nom_fnD_poids))
      return std::string();
    essai.fnD_poids = lesFonctions.Trouve(nom_fnD_poids);
  }
  Tableau<Coordonnee> F;
  std::string raison;
  // P0 is passed as the current positions and no initial ones are given, so Repartit uses C
  // throughout and does not call Centre_initial, which would need bound nodes.
  if (essai.Repartit(P0, C, F, raison))
    return std::string();
  return " ne peut pas porter le moment de son chargement TORSEUR_PONCT (sur la position initiale de ses noeuds"
         " et du centre) :" + raison;
}

// Re and Mo are the stored values, hence the last ones evaluated when they come from functions.
// The names and the centre are shown from print level 4 upwards.
void PTorseurPonct::Affiche() const
{
  std::cout << "\n TORSEUR_PONCT  Re= " << Re << " Mo= " << Mo;
  if (ParaGlob::NiveauImpression() < 4)
    return;
  std::cout << "\n";
  if (!nom_fnD_Re.empty())
    std::cout << "\n nom_fnD_Re= " << nom_fnD_Re << " ";
  if (!nom_fnD_Mo.empty())
    std::cout << " nom_fnD_Mo= " << nom_fnD_Mo;
  switch (type_centre)
  {
    case 1: std::cout << " centre_fixe: "; break;
    case 2: std::cout << " Fonction_nD_centre_: " << " nom_fnD_Ce= " << nom_fnD_Ce; break;
    case 3:
      std::cout << " centre_noeud: nom_mail_ref_pour_Ce= " << nom_mail_ref_pour_Ce << " num_noeud= " << num_noeud;
      break;
    default:
      std::cout << " centre_de_gravite_d'un_groupe_de_noeuds: " << " nom_mail_ref_pour_Ce= " << nom_mail_ref_pour_Ce
                << " nom_ref_pour_Ce= " << nom_ref_pour_Ce;
  }
  if (!nom_fnD_poids.empty())
    std::cout << " nom_fnD_poids= " << nom_fnD_poids;
}

// The pointers count as well as the names: an object already bound differs from the same one just
// read. The weight and vector tables, which Repartit refills, are left out.
bool PTorseurPonct::operator==(const PTorseurPonct& a) const
{
  return BlocGen::operator==(a) && Re == a.Re && nom_fnD_Re == a.nom_fnD_Re && fnD_Re == a.fnD_Re && Mo == a.Mo &&
         nom_fnD_Mo == a.nom_fnD_Mo && fnD_Mo == a.fnD_Mo && Ce == a.Ce && fnD_Ce == a.fnD_Ce &&
         nom_fnD_Ce == a.nom_fnD_Ce && noeud_Ce == a.noeud_Ce && num_noeud == a.num_noeud &&
         temps_Ce == a.temps_Ce && nom_ref_pour_Ce == a.nom_ref_pour_Ce &&
         nom_mail_ref_pour_Ce == a.nom_mail_ref_pour_Ce && tab_noeud_Ce == a.tab_noeud_Ce &&
         type_centre == a.type_centre && nom_fnD_poids == a.nom_fnD_poids && fnD_poids == a.fnD_poids;
}

// Writes in the exact order operator>> expects. Each label must stay a single word without blanks,
// because the reading skips labels word by word; changing one side means changing the other.
std::ostream& operator<<(std::ostream& sort, const PTorseurPonct& a)
{
  const char* ou = "operator << (ostream & sort , const PTorseurPonct & a)";
  for (const std::string* nom : {&a.nom_fnD_Re, &a.nom_fnD_Mo, &a.nom_fnD_Ce, &a.nom_ref_pour_Ce,
                                 &a.nom_mail_ref_pour_Ce, &a.nom_fnD_poids})
    if (!nom->empty())
      TableauErreur::VerifieMot(*nom, ou);
  sort << static_cast<const BlocGen&>(a);
  sort << "\n TORSEUR_PONCT__Re= " << a.Re << " Mo= " << a.Mo;
  sort << " nom_fnD_Re= " << Ou_blanc(a.nom_fnD_Re) << " ";
  sort << " nom_fnD_Mo= " << Ou_blanc(a.nom_fnD_Mo);
  sort << " type_centre= " << a.type_centre;
  switch (a.type_centre)
  {
    case 1: sort << " centre_fixe: " << a.Ce; break;
    case 2: sort << " Fonction_nD_centre_: " << " nom_fnD_Ce= " << Ou_blanc(a.nom_fnD_Ce); break;
    case 3:
      sort << " centre_noeud:_nom_mail_ref_pour_Ce= " << Ou_blanc(a.nom_mail_ref_pour_Ce) << " num_noeud= "
           << a.num_noeud << " temps_Ce= " << Nom_dure(a.temps_Ce);
      break;
    default:
      sort << " centre_de_gravite_d'un_groupe_de_noeuds: " << " nom_mail_ref_pour_Ce= "
           << Ou_blanc(a.nom_mail_ref_pour_Ce) << " nom_ref_pour_Ce= " << Ou_blanc(a.nom_ref_pour_Ce)
           << " temps_Ce= " << Nom_dure(a.temps_Ce);
  }
  sort << " nom_fnD_poids= " << Ou_blanc(a.nom_fnD_poids) << " ";
  return sort;
}

// Mirror of operator<<. Functions and nodes are not restored, only their names and numbers, so the
// binding methods must be called again before Force.
std::istream& operator>>(std::istream& ent, PTorseurPonct& a)
{
  std::string label;
  ent >> static_cast<BlocGen&>(a);
  ent >> label >> a.Re >> label >> a.Mo;
  ent >> label;
  a.nom_fnD_Re = Lu_ou_vide(ent);
  ent >> label;
  a.nom_fnD_Mo = Lu_ou_vide(ent);
  // Pointers from an earlier load would otherwise survive next to the new names.
  a.fnD_Re = a.fnD_Mo = a.fnD_Ce = a.fnD_poids = nullptr;
  a.noeud_Ce = nullptr;
  a.tab_noeud_Ce.Change_taille(0);
  a.nom_fnD_Ce.clear();
  a.nom_mail_ref_pour_Ce.clear();
  a.nom_ref_pour_Ce.clear();
  a.num_noeud = 0;
  // The time is written only for centres of type 3 and 4; the other types get this value.
  a.temps_Ce = TEMPS_0;
  int type = 0;
  ent >> label >> type;
  // The type decides how many words follow, so a bad one would put the rest of the reading out of
  // step.
  if (!ent || type < 1 || type > 4)
  {
    std::cout << "\n *** erreur en lecture du type de centre d'un torseur ponctuel: " << type
              << "\n operator >> (istream & ent, PTorseurPonct & a)" << std::endl;
    Sortie(1);
  }
  a.type_centre = type;
  switch (type)
  {
    case 1: ent >> label >> a.Ce; break;
    case 2:
      ent >> label >> label;
      a.nom_fnD_Ce = Lu_ou_vide(ent);
      break;
    case 3:
      ent >> label;
      a.nom_mail_ref_pour_Ce = Lu_ou_vide(ent);
      // The last extraction puts the time word itself into label, over the "temps_Ce=" read just
      // before; it is then converted.
      ent >> label >> a.num_noeud >> label >> label;
      a.temps_Ce = Id_nom_dure(label);
      break;
    default:
      // Two labels precede the mesh name here, against one for the node centre, whose label is
      // written as a single word.
      ent >> label >> label;
      a.nom_mail_ref_pour_Ce = Lu_ou_vide(ent);
      ent >> label;
      a.nom_ref_pour_Ce = Lu_ou_vide(ent);
      ent >> label >> label;
      a.temps_Ce = Id_nom_dure(label);
  }
  ent >> label;
  a.nom_fnD_poids = Lu_ou_vide(ent);
  return ent;
}
