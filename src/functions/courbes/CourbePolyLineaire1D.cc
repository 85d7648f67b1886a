#include "functions/courbes/CourbePolyLineaire1D.h"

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

CourbePolyLineaire1D::CourbePolyLineaire1D(std::string nom)
    : CourbePolyLineaire1D(std::move(nom), COURBEPOLYLINEAIRE_1_D)
{
}

CourbePolyLineaire1D::CourbePolyLineaire1D(std::string nom, EnumCourbe1D typ)
    : Courbe1D(std::move(nom), typ), tabPoints(), derivee_initiale(0.), derivee_finale(0.),
      dernier_intervalle(1)
{
}

CourbePolyLineaire1D::CourbePolyLineaire1D(const Tableau<Coordonnee2>& pt, std::string nom)
    : CourbePolyLineaire1D(std::move(nom), COURBEPOLYLINEAIRE_1_D)
{
  Change_tabPoints(pt);
}

CourbePolyLineaire1D::CourbePolyLineaire1D(const CourbePolyLineaire1D& Co)
    : Courbe1D(Co), tabPoints(Co.tabPoints), derivee_initiale(Co.derivee_initiale),
      derivee_finale(Co.derivee_finale), dernier_intervalle(Co.dernier_intervalle)
{
}

CourbePolyLineaire1D::CourbePolyLineaire1D(const Courbe1D& Co)
    : Courbe1D(Co), tabPoints(), derivee_initiale(0.), derivee_finale(0.), dernier_intervalle(1)
{
  if (Co.Type_courbe() != COURBEPOLYLINEAIRE_1_D && Co.Type_courbe() != CPL1D)
  {
    std::cout << "\n erreur dans le constructeur de copie pour une courbe poly lineaire "
              << " a partir d'une instance generale "
              << "\n CourbePolyLineaire1D::CourbePolyLineaire1D(const Courbe1D& Co) ";
    Sortie(1);
  }
  const CourbePolyLineaire1D& C = static_cast<const CourbePolyLineaire1D&>(Co);
  tabPoints = C.tabPoints;
  derivee_initiale = C.derivee_initiale;
  derivee_finale = C.derivee_finale;
}

CourbePolyLineaire1D::~CourbePolyLineaire1D() = default;

void CourbePolyLineaire1D::Change_tabPoints(const Tableau<Coordonnee2>& pt)
{
  tabPoints = pt;
  dernier_intervalle = 1;
  VerifEspacement("\n erreur en definition des pointss pour une courbe poly lineaire ",
                  "\n CourbePolyLineaire1D::CourbePolyLineaire1D(Tableau <Coordonnee2> pt,string nom) ");
  CalculDerivees();
}

void CourbePolyLineaire1D::VerifEspacement(const char* entete, const char* lieu) const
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

void CourbePolyLineaire1D::CalculDerivees()
{
  const int n = tabPoints.Taille();
  derivee_initiale = (tabPoints(2)(2) - tabPoints(1)(2)) / (tabPoints(2)(1) - tabPoints(1)(1));
  derivee_finale = (tabPoints(n)(2) - tabPoints(n - 1)(2)) / (tabPoints(n)(1) - tabPoints(n - 1)(1));
}

int CourbePolyLineaire1D::Intervalle(double x, const char* ligne)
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
  std::cout << "\n erreur : on ne trouve pas la valeur demandee a l'aide de la courbe polylineaire "
            << "\n x demandee: " << x << ligne << "\n" << typeCourbe << " : nom_ref= " << nom_ref;
  throw ErrCalculCourbe1D();
}

namespace {
const char* const L_VAL = "\n  double CourbePolyLineaire1D::Valeur(double x) ";
const char* const L_VALDER = "\n  double CourbePolyLineaire1D::Valeur_Et_derivee(... ";
const char* const L_DER = "\n  double CourbePolyLineaire1D::Derivee(double x)  ";
const char* const L_VSTR = "\n  double CourbePolyLineaire1D::Valeur_stricte(double x)  ";
const char* const L_VDSTR = "\n  double CourbePolyLineaire1D::Valeur_Et_derivee_stricte(double x)  ";
}  // namespace

Courbe1D::ValDerStricte CourbePolyLineaire1D::Evalue(double x, const char* ligne)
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

double CourbePolyLineaire1D::Valeur(double x) { return Evalue(x, L_VAL).valeur; }

Courbe1D::ValDer CourbePolyLineaire1D::Valeur_Et_derivee(double x)
{
  const ValDerStricte r = Evalue(x, L_VALDER);
  return {r.valeur, r.derivee};
}

double CourbePolyLineaire1D::Derivee(double x) { return Evalue(x, L_DER).derivee; }

Courbe1D::ValDer2 CourbePolyLineaire1D::Valeur_Et_der12(double x)
{
  const ValDerStricte r = Evalue(x, L_VALDER);
  return {r.valeur, r.derivee, 0.};
}

double CourbePolyLineaire1D::Der_sec(double) { return 0.; }

Courbe1D::ValStricte CourbePolyLineaire1D::Valeur_stricte(double x)
{
  const ValDerStricte r = Evalue(x, L_VSTR);
  if (r.dans_domaine)
    return {r.valeur, true};
  return {x < tabPoints(1)(1) ? tabPoints(1)(2) : tabPoints(tabPoints.Taille())(2), false};
}

Courbe1D::ValDerStricte CourbePolyLineaire1D::Valeur_Et_derivee_stricte(double x)
{
  ValDerStricte r = Evalue(x, L_VDSTR);
  if (!r.dans_domaine)
    r.valeur = x < tabPoints(1)(1) ? tabPoints(1)(2) : tabPoints(tabPoints.Taille())(2);
  return r;
}

bool CourbePolyLineaire1D::Complet_courbe() const
{
  const bool ok = Complet_var() && tabPoints.Taille() > 0;
  if (!ok && ParaGlob::NiveauImpression() > 0)
  {
    std::cout << "\n ***** la courbe n'est pas complete ";
    Affiche();
  }
  return ok;
}

void CourbePolyLineaire1D::Affiche() const
{
  std::cout << "\n" << typeCourbe << " : nom_ref= " << nom_ref << "\n Debut_des_coordonnees_des_points";
  for (int i = 1; i <= tabPoints.Taille(); ++i)
    std::cout << tabPoints(i);
  std::cout << "\nFin_des_coordonnees_des_points ";
}

void CourbePolyLineaire1D::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  LectureNom(nom, entreePrinc);
  entreePrinc->NouvelleDonnee();
  double dx = 0., dy = 0.;
  const std::string tag = "**erreur1 CourbePolyLineaire1D::LectureDonneesParticulieres**";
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
    std::cout << "\n CourbePolyLineaire1D::LectureDonneesParticulieres "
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
  VerifEspacement("\n erreur en definition des points pour une courbe poly lineaire ",
                  "\n CourbePolyLineaire1D::LectureDonneesParticulieres (UtilLecture * entreePrinc) ");
  CalculDerivees();
}

void CourbePolyLineaire1D::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  sort << std::setprecision(ParaGlob::NbdigdoCA());
  sort << "\n <COURBEPOLYLINEAIRE_1_D>  "
       << "\n <derivee_initiale_  present=\"1\"> " << derivee_initiale << "</derivee_initiale_>"
       << "    <derivee_finale_  present=\"1\"> " << derivee_finale << " </derivee_finale_> "
       << "\n les_points_: " << tabPoints << "\n </COURBEPOLYLINEAIRE_1_D>  ";
}

void CourbePolyLineaire1D::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  std::string mot;
  ent >> mot;
  if (mot != "<COURBEPOLYLINEAIRE_1_D>")
  {
    std::cout << "\n erreur dans la verification du type de courbe lue "
              << "\n courbe en lecture: <COURBEPOLYLINEAIRE_1_D>"
              << "\n CourbePolyLineaire1D::Lecture_base_info(... ";
    Sortie(1);
  }
  ent >> mot >> mot >> derivee_initiale >> mot >> mot >> mot >> derivee_finale >> mot >> mot;
  ent >> tabPoints >> mot;
  VerifLectureBI(ent, "\n CourbePolyLineaire1D::Lecture_base_info(... ");
}

void CourbePolyLineaire1D::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  std::ostream* s = SortieInfo(entreePrinc);
  if (s == nullptr)
    return;
  std::ostream& sort = *s;
  sort << "\n#............................................"
       << "\n# exemple de definition d'une courbe polylineaire|"
       << "\n courbe_de_charge    COURBEPOLYLINEAIRE_1_D  # nom de la courbe puis le type de la courbe"
       << "\n      # def des points constituants la courbe "
       << "\n          Debut_des_coordonnees_des_points"
       << "\n           Coordonnee dim= 2 0. 1. "
       << "\n           Coordonnee dim= 2 1. 1. "
       << "\n          Fin_des_coordonnees_des_points "
       << "\n#   Il est egalement possible d'introduire un decalage en x et y. Le decalage en x "
       << "\n#   est soustrait a la valeur courante de x, tandis que le decalage en y est ajoute "
       << "\n#   a la valeur finale de la fonction. "
       << "\n#   Avant le premier point et apres le dernier, la courbe est prolongee selon "
       << "\n#   le premier et le dernier segment. Autre exemple de syntaxe avec decalage "
       << "\n courbe_2    COURBEPOLYLINEAIRE_1_D  # nom de la courbe puis le type de la courbe"
       << "\n      decalageX_= 10. decalageY_= 3. "
       << "\n          Debut_des_coordonnees_des_points"
       << "\n           Coordonnee dim= 2 0. 0. "
       << "\n           Coordonnee dim= 2 1. 0.5  "
       << "\n          Fin_des_coordonnees_des_points " << std::endl;
}

void CourbePolyLineaire1D::SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu)
{
  if (enu != XML_TYPE_GLOBAUX)
    return;
  sort << "\n <!--  *************************** COURBEPOLYLINEAIRE_1_D ***************************  -->"
       << "\n <!--  def d'un type contenant une valeur et un boolean  -->"
       << "\n    <xs:complexType name=\"valeurPlusBooleen\">"
       << "\n       <xs:simpleContent>"
       << "\n          <xs:extension base=\"xs:double\">"
       << "\n              <xs:attribute name=\"present\" type=\"xs:boolean\"  />"
       << "\n          </xs:extension>"
       << "\n       </xs:simpleContent> "
       << "\n    </xs:complexType>"
       << "\n <!--  maintenant le type de la courbe  -->"
       << "\n<xs:complexType name=\"COURBEPOLYLINEAIRE_1_D\" >"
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
