/*
 * Evaluates a curve that repeats a base curve f over cycles of length L, and reads, displays,
 * saves and restores its parameters. An evaluation first calls Cycle, which splits x into a cycle
 * index n and an abscissa xi, then asks the derived kind for two factors through Facteurs, and
 * combines f(xi), f(L) and the shift in y. Cycle also checks that the base curve is present, so it
 * has to run before courbe1.courbe is used. The base comes from the input or a record, or is bound
 * through DefCourbesMembres or Lien_entre_courbe.
 */
#include "functions/courbes/Courbe_cyclique.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <limits>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "functions/courbes/ErrCalculCourbe1D.h"

// With the very large default length, the quotient in Cycle stays far below 1 for ordinary x. The
// curve then remains in cycle 0 and xi is x itself until a real length is read.
Courbe_cyclique::Courbe_cyclique(std::string nom, EnumCourbe1D type, const char* nom_classe_, const char* mot_cle_,
                                 const char* texte_facteur_)
    : Courbe1D(std::move(nom), type), amplification(1.), longueur_cycle(ConstMath::tresgrand), decalageX(0.),
      decalageY(0.), nom_classe(nom_classe_), mot_cle(mot_cle_), texte_facteur(texte_facteur_)
{
}

Courbe_cyclique::~Courbe_cyclique() = default;

void Courbe_cyclique::DefCourbesMembres(Courbe1D* f) { courbe1.Definir(f); }

// Removes the shift and the n whole cycles from x. With decalageX 2, L 10 and x 27, q is 2.5, n is
// 2 and xi is 27 - 20 - 2 = 5. The division relies on longueur_cycle being non-zero, which both
// reading methods check.
int Courbe_cyclique::Cycle(double x, double& xi) const
{
  if (courbe1.courbe == nullptr)
    MembreCourbe1D::Absente(nom_ref, courbe1.nom);
  const double q = (x - decalageX) / longueur_cycle;
  // the cycle index must hold in an int (NaN fails both tests)
  if (!(q > -2147483648.0 && q < 2147483648.0))
  {
    std::cout << "\n erreur : le numero de cycle de la courbe " << nom_ref << " n'est pas calculable pour x= " << x
              << " (longueur de cycle " << longueur_cycle << ")\n " << nom_classe << "::Cycle(... " << std::endl;
    throw ErrCalculCourbe1D();
  }
  // The cast drops the fraction. It is defined only for a value whose whole part fits in an int,
  // so the range test has to stay ahead of it.
  const int n = static_cast<int>(q);
  xi = x - n * longueur_cycle - decalageX;
  return n;
}

// Scales f(xi) by fa, adds fl times the end value f(L), then the shift in y. With f(x) = x, L 10,
// no shift in x, decalageY 3, x 27 and factors fa 2 and fl 4, the result is 2*7 + 4*10 + 3 = 57.
double Courbe_cyclique::Valeur(double x)
{
  double xi;
  const int n = Cycle(x, xi);
  double fa, fl;
  Facteurs(n, fa, fl);
  return fa * courbe1.courbe->Valeur(xi) + fl * courbe1.courbe->Valeur(longueur_cycle) + decalageY;
}

Courbe1D::ValDer Courbe_cyclique::Valeur_Et_derivee(double x)
{
  double xi;
  const int n = Cycle(x, xi);
  double fa, fl;
  Facteurs(n, fa, fl);
  const ValDer r = courbe1.courbe->Valeur_Et_derivee(xi);
  // Within a cycle, fl f(L) and decalageY are constant and xi grows as fast as x, so the
  // derivative keeps only fa f'(xi).
  return {fa * r.valeur + fl * courbe1.courbe->Valeur(longueur_cycle) + decalageY, fa * r.derivee};
}

// The end value f(L) has no part in the slope, so the base is evaluated once only. Facteurs still
// supplies both factors.
double Courbe_cyclique::Derivee(double x)
{
  double xi;
  const int n = Cycle(x, xi);
  double fa, fl;
  Facteurs(n, fa, fl);
  return fa * courbe1.courbe->Derivee(xi);
}

// Value, slope and curvature at xi come from a single call to the base; a second call gives f(L)
// for the value alone.
Courbe1D::ValDer2 Courbe_cyclique::Valeur_Et_der12(double x)
{
  double xi;
  const int n = Cycle(x, xi);
  double fa, fl;
  Facteurs(n, fa, fl);
  const ValDer2 r = courbe1.courbe->Valeur_Et_der12(xi);
  return {fa * r.valeur + fl * courbe1.courbe->Valeur(longueur_cycle) + decalageY, fa * r.derivee,
          fa * r.der_sec};
}

double Courbe_cyclique::Der_sec(double x)
{
  double xi;
  const int n = Cycle(x, xi);
  double fa, fl;
  Facteurs(n, fa, fl);
  // xi has slope 1 in x, so the second derivative is scaled by fa just like the first, with no
  // factor from the cycle length.
  return fa * courbe1.courbe->Der_sec(xi);
}

// The result uses the base at two points, xi and L, so it counts as inside the domain only if both
// are. With a base defined on [0, 5] and L 10, the flag is false even for xi = 2.
Courbe1D::ValStricte Courbe_cyclique::Valeur_stricte(double x)
{
  double xi;
  const int n = Cycle(x, xi);
  double fa, fl;
  Facteurs(n, fa, fl);
  const ValStricte r = courbe1.courbe->Valeur_stricte(xi);
  const ValStricte rl = courbe1.courbe->Valeur_stricte(longueur_cycle);
  return {fa * r.valeur + fl * rl.valeur + decalageY, r.dans_domaine && rl.dans_domaine};
}

Courbe1D::ValDerStricte Courbe_cyclique::Valeur_Et_derivee_stricte(double x)
{
  double xi;
  const int n = Cycle(x, xi);
  double fa, fl;
  Facteurs(n, fa, fl);
  const ValDerStricte r = courbe1.courbe->Valeur_Et_derivee_stricte(xi);
  // The strict form is used at L as well, because the plain Valeur returns no domain flag to
  // combine with the one at xi.
  const ValStricte rl = courbe1.courbe->Valeur_stricte(longueur_cycle);
  return {fa * r.valeur + fl * rl.valeur + decalageY, fa * r.derivee, r.dans_domaine && rl.dans_domaine};
}

// An incomplete curve is reported and displayed only from print level 1 upwards; the returned
// value does not depend on that level.
bool Courbe_cyclique::Complet_courbe() const
{
  const bool ok = Complet_var() && courbe1.courbe != nullptr;
  if (!ok && ParaGlob::NiveauImpression() >= 1)
  {
    std::cout << "\n ***** la courbe n'est pas complete ";
    Affiche();
  }
  return ok;
}

bool Courbe_cyclique::DependAutreCourbes() const
{
  // False only when the base is bound, carries the name i_interne_i and itself depends on no other
  // curve. The null test comes first, so Depend is not reached without a base.
  return courbe1.courbe == nullptr || courbe1.nom != "i_interne_i" || courbe1.Depend();
}

// The caller's list is emptied before being filled, so earlier entries are lost, and the same list
// is returned.
std::list<std::string>& Courbe_cyclique::ListDependanceCourbes(std::list<std::string>& lico) const
{
  lico.clear();
  courbe1.ListeDependance(lico);
  return lico;
}

void Courbe_cyclique::Lien_entre_courbe(std::list<Courbe1D*>& liptco) { courbe1.Lien(liptco); }

// Expects the base curve first, then the cycle length, then the optional amplification_=,
// decalageX_= and decalageY_= in that order. The length is checked before the optional values are
// read.
void Courbe_cyclique::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  LectureNom(nom, entreePrinc);
  const std::string tag = std::string("**erreur1 ") + nom_classe + "::LectureDonneesParticulieres**";
  Suivant_entete(entreePrinc);
  // The label is looked for in the whole filtered line before any word is extracted, so a wrong
  // header is reported before its words are taken for a curve.
  if (entreePrinc->ligne_filtree.find("courbe1=") == std::string::npos)
  {
    std::cout << "\n erreur en lecture de l'entete  " << " on attendait la chaine: courbe1= ";
    ErreurLecture(entreePrinc, tag);
  }
  std::string mot, membre;
  *(entreePrinc->flot_donnee) >> mot >> membre;
  courbe1.LectureMot(membre, entreePrinc);
  Suivant(entreePrinc, "courbe1= " + membre);
  PaireRequise(entreePrinc, "longueur_cycle_=", longueur_cycle,
               "\n erreur en lecture de la longueur du cycle   on attendait la chaine: longueur_cycle_= et on a lue ",
               tag, "");
  // a cycle length of 0 or less has no meaning: refused
  if (longueur_cycle <= 0.)
  {
    std::cout << "\n erreur en lecture de la longueur du cycle, elle doit etre strictement positive, valeur lue: "
              << longueur_cycle;
    ErreurLecture(entreePrinc, tag);
  }
  // A tiny positive length is accepted with a warning only: the quotient in Cycle grows as L
  // shrinks and may leave the range of an int.
  if (longueur_cycle <= ConstMath::petit)
    std::cout << "\n ****** attention ****** la longueur de cycle lue vaut:   " << longueur_cycle
              << " c'est une grandeur tres petite, ce qui peut entrainer des erreurs de calcul !! ";
  PaireOptionnelle(entreePrinc, "amplification_=", amplification,
                   "\n erreur en lecture du facteur d'amplification   on attendait la chaine: amplification_= et on a lue ",
                   tag, "");
  PaireOptionnelle(entreePrinc, "decalageX_=", decalageX,
                   "\n erreur en lecture du decalage initiale en x  on attendait la chaine: decalageX_= et on a lue ",
                   tag, "");
  PaireOptionnelle(entreePrinc, "decalageY_=", decalageY,
                   "\n erreur en lecture du decalage en y initiale   on attendait la chaine: decalageY_= et on a lue ",
                   tag, "");
}

void Courbe_cyclique::Affiche() const
{
  std::cout << "\n courbe composee : " << nom_classe << " : nom_ref= " << nom_ref << "\n fonction de base: ";
  courbe1.Affiche();
  std::cout << "\n facteur d'amplification= " << amplification << " longueur_cycle= " << longueur_cycle
            << " decalagex= " << decalageX << " decalagey= " << decalageY << " "
            << "\n ----- fin fonction " << nom_classe << " ----- ";
}

// The order of the labels is a contract with Lecture_base_info: keyword, base curve,
// amplification, length, shift in x, shift in y. It differs from the command file, where the
// length precedes the amplification.
void Courbe_cyclique::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  sort << " " << mot_cle << "  ";
  courbe1.Ecriture(sort, "courbe1=", "COURBE_INTERNE1", cas);
  // The precision is set after the base curve has written its own record and before the first real
  // number written here.
  sort << std::setprecision(ParaGlob::NbdigdoCA()) << "\n amplification_= " << amplification
       << " longueur_cycle_= " << longueur_cycle << " decalageX_= " << decalageX << " decalageY_= " << decalageY
       << " ";
}

// Reads the record of Ecriture_base_info label by label; a change of order or label in one has to
// be made in the other. A cas other than 1 consumes nothing, just as it writes nothing.
void Courbe_cyclique::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  const std::string qui = std::string("\n ") + nom_classe + "::Lecture_base_info(... ";
  VerifMotBI(ent, mot_cle, "\n erreur dans la verification du type de courbe lue ", qui);
  courbe1.Lecture(ent, "courbe1=", "COURBE_INTERNE1", cas,
                  "\n erreur dans la verification du type, on attendait le mot cle courbe1= ", qui);
  VerifMotBI(ent, "amplification_=", "\n erreur dans la lecture du facteur d'amplification on attendait amplification_= ", qui);
  ent >> amplification;
  VerifLectureBI(ent, qui);
  VerifMotBI(ent, "longueur_cycle_=", "\n erreur dans la lecture de la longueur du cycle on attendait longueur_cycle_= ", qui);
  ent >> longueur_cycle;
  VerifLectureBI(ent, qui);
  VerifMotBI(ent, "decalageX_=", "\n erreur dans la lecture du decalage en x on attendait decalageX_= ", qui);
  ent >> decalageX;
  VerifLectureBI(ent, qui);
  VerifMotBI(ent, "decalageY_=", "\n erreur dans la lecture du decalage en y on attendait decalageY_= ", qui);
  ent >> decalageY;
  VerifLectureBI(ent, qui);
  // A restored curve obeys the same rule as one read from the command file, since Cycle divides by
  // this length. Written as > 0, the test also rejects NaN.
  KV_VERIF(longueur_cycle > 0.,
           "\n erreur, la longueur de cycle lue doit etre strictement positive: " << longueur_cycle << qui);
}

// The template is shared by all kinds: mot_cle and texte_facteur put in the keyword and growth
// rule of the actual one. Nothing is written when SortieInfo gives no stream.
void Courbe_cyclique::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  std::ostream* s = SortieInfo(entreePrinc);
  if (s == nullptr)
    return;
  *s << "\n#............................................"
     << "\n#   il s'agit d'une fonction qui est cyclique, a chaque debut de cycle"
     << "\n#   elle prend la valeur de la fin du cycle precedent + , la valeur d'une "
     << "\n#   fonction de base multipliee par un facteur d'amplitude " << texte_facteur << ", "
     << "\n#   Remarque: le premier cycle commence a x=0. "
     << "\n courbe_exemple1    " << mot_cle << "  # nom de la courbe "
     << "\n   courbe1= fonction_temperature   # def  de la courbe interne"
     << "\n   longueur_cycle_= 10  amplification_= 2   "
     << "\n#   on peut egalement definir un decalage en x (soustrait a x) et en y (ajoute au resultat) "
     << "\n#   longueur_cycle_= 10  amplification_= 2  decalageX_= 10. decalageY_= 3. "
     << "\n# exemple avec une courbe interne "
     << "\n courbe_exemple2    " << mot_cle << "  # nom de la courbe "
     << "\n   courbe1= COURBEPOLYLINEAIRE_1_D   # def  de la courbe interne"
     << "\n     Debut_des_coordonnees_des_points "
     << "\n       Coordonnee dim= 2 0. 0. "
     << "\n       Coordonnee dim= 2 0.2 0.05 "
     << "\n       Coordonnee dim= 2 0.4 0.2 "
     << "\n       Coordonnee dim= 2 0.6 0.8 "
     << "\n       Coordonnee dim= 2 0.8 0.95 "
     << "\n       Coordonnee dim= 2 1. 1. "
     << "\n       Coordonnee dim= 2 10. 1. "
     << "\n     Fin_des_coordonnees_des_points "
     << "\n# def des parametres internes du cycle "
     << "\n  longueur_cycle_= 5. "
     << "\n       " << std::endl;
}

void Courbe_cyclique::SchemaXML_Courbes1D(std::ostream&, Enum_IO_XML) {}
