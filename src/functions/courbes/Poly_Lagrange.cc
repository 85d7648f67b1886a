#include "functions/courbes/Poly_Lagrange.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <list>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/ErrCalculCourbe1D.h"

Poly_Lagrange::Poly_Lagrange(std::string nom)
    : Courbe1D(std::move(nom), COURBE_POLY_LAGRANGE), tabPoints(), derivee_initiale(0.), derivee_finale(0.),
      dernier_intervalle(1)
{
}

Poly_Lagrange::Poly_Lagrange(const Tableau<Coordonnee2>& pt, std::string nom)
    : Poly_Lagrange(std::move(nom))
{
  tabPoints = pt;
  VerifEspacement("\n erreur en definition des points pour une COURBE_POLY_LAGRANGE ",
                  "\n Poly_Lagrange::Poly_Lagrange(Tableau <Coordonnee2> pt,string nom) ");
  CalculDerivees();
}

Poly_Lagrange::Poly_Lagrange(const Poly_Lagrange& Co)
    : Courbe1D(Co), tabPoints(Co.tabPoints), derivee_initiale(Co.derivee_initiale),
      derivee_finale(Co.derivee_finale), dernier_intervalle(Co.dernier_intervalle)
{
}

Poly_Lagrange::Poly_Lagrange(const Courbe1D& Co)
    : Courbe1D(Co), tabPoints(), derivee_initiale(0.), derivee_finale(0.), dernier_intervalle(1)
{
  if (Co.Type_courbe() != COURBE_POLY_LAGRANGE)
  {
    std::cout << "\n erreur dans le constructeur de copie pour une courbe COURBE_POLY_LAGRANGE"
              << " a partir d'une instance generale "
              << "\n Poly_Lagrange::Poly_Lagrange(const Courbe1D& Co) ";
    Sortie(1);
  }
  const Poly_Lagrange& C = static_cast<const Poly_Lagrange&>(Co);
  tabPoints = C.tabPoints;
  derivee_initiale = C.derivee_initiale;
  derivee_finale = C.derivee_finale;
}

Poly_Lagrange::~Poly_Lagrange() = default;

void Poly_Lagrange::Change_tabPoints(const Tableau<Coordonnee2>& pt)
{
  tabPoints = pt;
  dernier_intervalle = 1;
  VerifEspacement("\n erreur en definition des pointss pour une courbe poly COURBE_POLY_LAGRANGE ",
                  "\n Poly_Lagrange::Poly_Lagrange(Tableau <Coordonnee2> pt,string nom) ");
  CalculDerivees();
}

void Poly_Lagrange::VerifEspacement(const char* entete, const char* lieu) const
{
  const int n = tabPoints.Taille();
  for (int i = 1; i < n; ++i)
    if (tabPoints(i + 1)(1) - tabPoints(i)(1) < ConstMath::pasmalpetit)
    {
      std::cout << entete << " la distance entre les abscisses de deux points consecutifs est"
                << " trop faible " << " \n points 1 : " << tabPoints(i + 1) << ", point 2 : "
                << tabPoints(i) << lieu << std::endl;
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
}

void Poly_Lagrange::CalculDerivees()
{
  const int n = tabPoints.Taille();
  derivee_initiale = (tabPoints(2)(2) - tabPoints(1)(2)) / (tabPoints(2)(1) - tabPoints(1)(1));
  derivee_finale = (tabPoints(n)(2) - tabPoints(n - 1)(2)) / (tabPoints(n)(1) - tabPoints(n - 1)(1));
}

int Poly_Lagrange::Intervalle(double x, const char* ligne)
{
  const int n = tabPoints.Taille();
  const int k = dernier_intervalle;
  if (tabPoints(k)(1) <= x)
    for (int i = k; i < n; ++i)
      if (x <= tabPoints(i + 1)(1))
        return dernier_intervalle = i;
  for (int i = 1; i < k; ++i)
    if (x <= tabPoints(i + 1)(1))
      return dernier_intervalle = i;
  std::cout << "\n erreur : on ne trouve pas la valeur demandee a l'aide de la courbe COURBE_POLY_LAGRANGE "
            << "\n x demandee: " << x << ligne << "\n" << typeCourbe << " : nom_ref= " << nom_ref;
  throw ErrCalculCourbe1D();
}

namespace {
const char* const L_VAL = "\n  double Poly_Lagrange::Valeur(double x) ";
const char* const L_VALDER = "\n  double Poly_Lagrange::Valeur_Et_derivee(... ";
const char* const L_DER = "\n  double Poly_Lagrange::Derivee(double x)  ";
const char* const L_VSTR = "\n  double Poly_Lagrange::Valeur_stricte(double x)  ";
const char* const L_VDSTR = "\n  double Poly_Lagrange::Valeur_Et_derivee_stricte(double x)  ";
}  // namespace

Courbe1D::ValDerStricte Poly_Lagrange::Evalue(double x, const char* ligne)
{
  const int n = tabPoints.Taille();
  if (x < tabPoints(1)(1))
  {
    dernier_intervalle = 1;
    return {tabPoints(1)(2) + (x - tabPoints(1)(1)) * derivee_initiale, derivee_initiale, false};
  }
  if (x > tabPoints(n)(1))
  {
    dernier_intervalle = 1;
    return {tabPoints(n)(2) + (x - tabPoints(n)(1)) * derivee_finale, derivee_finale, false};
  }
  const int i = Intervalle(x, ligne);
  const double x1 = tabPoints(i)(1), x2 = tabPoints(i + 1)(1);
  const double y1 = tabPoints(i)(2), y2 = tabPoints(i + 1)(2);
  return {(y1 * (x2 - x) + y2 * (x - x1)) / (x2 - x1), (y2 - y1) / (x2 - x1), true};
}

double Poly_Lagrange::Valeur(double x) { return Evalue(x, L_VAL).valeur; }

Courbe1D::ValDer Poly_Lagrange::Valeur_Et_derivee(double x)
{
  const ValDerStricte r = Evalue(x, L_VALDER);
  return {r.valeur, r.derivee};
}

double Poly_Lagrange::Derivee(double x) { return Evalue(x, L_DER).derivee; }

Courbe1D::ValDer2 Poly_Lagrange::Valeur_Et_der12(double)
{
  std::cout << "\n *** erreur pour l'instant pas implantee " << "\n Poly_Lagrange::Valeur_Et_der12(double x)";
  Sortie(1);
}

double Poly_Lagrange::Der_sec(double)
{
  std::cout << "\n *** erreur pour l'instant pas implantee ";
  Sortie(1);
}

Courbe1D::ValStricte Poly_Lagrange::Valeur_stricte(double x)
{
  const ValDerStricte r = Evalue(x, L_VSTR);
  if (r.dans_domaine)
    return {r.valeur, true};
  return {x < tabPoints(1)(1) ? tabPoints(1)(2) : tabPoints(tabPoints.Taille())(2), false};
}

Courbe1D::ValDerStricte Poly_Lagrange::Valeur_Et_derivee_stricte(double x)
{
  ValDerStricte r = Evalue(x, L_VDSTR);
  if (!r.dans_domaine)
    r.valeur = x < tabPoints(1)(1) ? tabPoints(1)(2) : tabPoints(tabPoints.Taille())(2);
  return r;
}

bool Poly_Lagrange::Complet_courbe() const
{
  const bool ok = Complet_var() && tabPoints.Taille() > 0;
  if (!ok && ParaGlob::NiveauImpression() > 0)
  {
    std::cout << "\n ***** la courbe n'est pas complete ";
    Affiche();
  }
  return ok;
}

void Poly_Lagrange::Affiche() const
{
  std::cout << "\n" << typeCourbe << " : nom_ref= " << nom_ref << "\n Debut_des_coordonnees_des_points";
  for (int i = 1; i <= tabPoints.Taille(); ++i)
    std::cout << tabPoints(i);
  std::cout << "\nFin_des_coordonnees_des_points ";
}

void Poly_Lagrange::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  LectureNom(nom, entreePrinc);
  entreePrinc->NouvelleDonnee();
  double dx = 0., dy = 0.;
  const std::string tag = "**erreur1 Poly_Lagrange::LectureDonneesParticulieres**";
  const std::string& ligne = entreePrinc->ligne_filtree;
  if (ligne.find("decalageX_=") != std::string::npos || ligne.find("decalageY_=") != std::string::npos)
  {
    if (ligne.find("decalageX_=") != std::string::npos)
      PaireRequise(entreePrinc, "decalageX_=", dx,
                   "\n erreur en lecture du decalage en x initiale   on attendait la chaine: decalageX_= et on a lue ",
                   tag, "");
    if (entreePrinc->ligne_filtree.find("decalageY_=") != std::string::npos)
      PaireRequise(entreePrinc, "decalageY_=", dy,
                   "\n erreur en lecture du decalage en y initiale   on attendait la chaine: decalageY_= et on a lue ",
                   tag, "");
    entreePrinc->NouvelleDonnee();
  }
  if (entreePrinc->ligne_filtree.find("Debut_des_coordonnees_des_points") == std::string::npos)
  {
    std::cout << "\n erreur en lecture des points pour une courbe poly lineaire "
              << " la chaine : Debut_des_coordonnees_des_points n'est pas presente ";
    entreePrinc->MessageBuffer(" ");
    std::cout << "\n Poly_Lagrange::LectureDonneesParticulieres "
              << "(UtilLecture * entreePrinc) " << std::endl;
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  entreePrinc->NouvelleDonnee();
  std::list<Coordonnee2> lu;
  while (entreePrinc->ligne_filtree.find("Fin_des_coordonnees_des_points") == std::string::npos)
  {
    Coordonnee2 p;
    *(entreePrinc->flot_donnee) >> p;
    p(1) += dx;
    p(2) += dy;
    VerifPointLu(entreePrinc, p, tag);
    lu.push_back(p);
    entreePrinc->NouvelleDonnee();
  }
  tabPoints.Change_taille(static_cast<int>(lu.size()));
  int i = 1;
  for (const Coordonnee2& p : lu)
    tabPoints(i++) = p;
  dernier_intervalle = 1;
  VerifEspacement("\n erreur en definition des points pour une courbe COURBE_POLY_LAGRANGE ",
                  "\n Poly_Lagrange::LectureDonneesParticulieres (UtilLecture * entreePrinc) ");
  CalculDerivees();
}

void Poly_Lagrange::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  sort << std::setprecision(ParaGlob::NbdigdoCA());
  sort << "\n <COURBE_POLY_LAGRANGE>  "
       << "\n <derivee_initiale_  present=\"1\"> " << derivee_initiale << "</derivee_initiale_>"
       << "    <derivee_finale_  present=\"1\"> " << derivee_finale << " </derivee_finale_> "
       << "\n les_points_: " << tabPoints << "\n </COURBE_POLY_LAGRANGE>  ";
}

void Poly_Lagrange::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  std::string mot;
  ent >> mot;
  if (mot != "<COURBE_POLY_LAGRANGE>")
  {
    std::cout << "\n erreur dans la verification du type de courbe lue "
              << "\n courbe en lecture: <COURBE_POLY_LAGRANGE>"
              << "\n Poly_Lagrange::Lecture_base_info(... ";
    Sortie(1);
  }
  ent >> mot >> mot >> derivee_initiale >> mot >> mot >> mot >> derivee_finale >> mot >> mot;
  ent >> tabPoints >> mot;
  VerifLectureBI(ent, "\n Poly_Lagrange::Lecture_base_info(... ");
}

void Poly_Lagrange::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  std::ostream* s = SortieInfo(entreePrinc);
  if (s == nullptr)
    return;
  *s << "\n#............................................"
     << "\n# exemple de definition d'une courbe COURBE_POLY_LAGRANGE|"
     << "\n#"
     << "\n courbe_de_charge    COURBE_POLY_LAGRANGE  # nom de la courbe puis le type de la courbe"
     << "\n      # def des points constituants la courbe "
     << "\n          Debut_des_coordonnees_des_points"
     << "\n           Coordonnee dim= 2 0. 1. # chaque point est defini par le mot cle Coordonnee"
     << "\n           Coordonnee dim= 2 1. 1. # puis la dimension, ici 2 , puis l'absisse et l'ordonnee"
     << "\n          Fin_des_coordonnees_des_points "
     << "\n#   Il est egalement possible d'introduire un decalage en x et y. Le decalage en x "
     << "\n#   est soustrait a la valeur courante de x, tandis que le decalage en y est ajoute "
     << "\n#   a la valeur finale de la fonction. Autre exemple de syntaxe avec decalage "
     << "\n courbe_2    COURBE_POLY_LAGRANGE  # nom de la courbe puis le type de la courbe"
     << "\n      decalageX_= 10. decalageY_= 3. "
     << "\n      # def des points constituants la courbe "
     << "\n          Debut_des_coordonnees_des_points"
     << "\n           Coordonnee dim= 2 0. 0. "
     << "\n           Coordonnee dim= 2 1. 0.5  "
     << "\n          Fin_des_coordonnees_des_points " << std::endl;
}

void Poly_Lagrange::SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu)
{
  if (enu != XML_TYPE_GLOBAUX)
    return;
  sort << "\n <!--  *************************** COURBE_POLY_LAGRANGE ***************************  -->"
       << "\n <!--  def d'un type contenant une valeur et un boolean  -->"
       << "\n    <xs:complexType name=\"valeurPlusBooleen\">"
       << "\n       <xs:simpleContent>"
       << "\n          <xs:extension base=\"xs:double\">"
       << "\n              <xs:attribute name=\"present\" type=\"xs:boolean\"  />"
       << "\n          </xs:extension>"
       << "\n       </xs:simpleContent> "
       << "\n    </xs:complexType>"
       << "\n <!--  maintenant le type de la courbe  -->"
       << "\n<xs:complexType name=\"COURBE_POLY_LAGRANGE\" >"
       << "\n    <xs:annotation>"
       << "\n      <xs:documentation> courbe polylineaire 1D constituee de N points </xs:documentation>"
       << "\n    </xs:annotation>"
       << "\n    <xs:sequence>"
       << "\n        <xs:element  name=\"derivee_initiale_\"  type=\"valeurPlusBooleen\" />"
       << "\n        <xs:element  name=\"derivee_finale_\" type=\"valeurPlusBooleen\" />"
       << "\n        <xs:element  name=\"les_points\" type=\"COORDONNEE_2\"  minOccurs='0' maxOccurs=\"unbounded\" />"
       << "\n    </xs:sequence>"
       << "\n</xs:complexType>";
}
