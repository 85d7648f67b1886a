/*
 * Evaluates a piecewise cubic through points that give x, y and the slope y', and handles its
 * reading, printing, restart record and schema. Every evaluation goes through Evalue, which
 * prolongs the curve along the tangent at either end and, inside, takes the segment from
 * Intervalle and the cubic from Hermite. The evaluations share dernier_intervalle, where the next
 * search starts, so they modify the object. The points must be in place before the first
 * evaluation.
 */
#include "functions/courbes/CourbePolyHermite1D.h"

#include <iomanip>
#include <iostream>

#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "functions/courbes/ErrCalculCourbe1D.h"

CourbePolyHermite1D::CourbePolyHermite1D(std::string nom) : CourbePolyHermite1D(std::move(nom), COURBEPOLYHERMITE_1_D) {}

CourbePolyHermite1D::CourbePolyHermite1D(std::string nom, EnumCourbe1D typ)
    : CourbeTablePoints1D<Coordonnee3>(std::move(nom), typ)
{
}

CourbePolyHermite1D::CourbePolyHermite1D(const Tableau<Coordonnee3>& pt, std::string nom)
    : CourbePolyHermite1D(std::move(nom))
{
  tabPoints = pt;
  VerifEspacement("\n erreur en definition des pointss pour une courbe poly PolyHermite1D ",
                  "\n CourbePolyHermite1D::CourbePolyHermite1D(Tableau <Coordonnee3> pt,string nom) ");
}

CourbePolyHermite1D::CourbePolyHermite1D(const CourbePolyHermite1D& Co)
    : CourbeTablePoints1D<Coordonnee3>(Co)
{
}

CourbePolyHermite1D::CourbePolyHermite1D(const Courbe1D& Co) : CourbeTablePoints1D<Coordonnee3>(Co)
{
  // The kind is checked before the downcast below, which is valid only for an object of this
  // class.
  KV_VERIF(Co.Type_courbe() == COURBEPOLYHERMITE_1_D,
           "\n erreur dans le constructeur de copie pour une courbe polyHermite1D "
               << " a partir d'une instance generale "
               << "\n CourbePolyHermite1D::CourbePolyHermite1D(const Courbe1D& Co) ");
  tabPoints = static_cast<const CourbePolyHermite1D&>(Co).tabPoints;
}

CourbePolyHermite1D::~CourbePolyHermite1D() = default;

void CourbePolyHermite1D::Change_tabPoints(const Tableau<Coordonnee3>& pt)
{
  tabPoints = pt;
  // The remembered interval belongs to the old table, so the search starts again from the first
  // one. The spacing check then works on the points already stored in tabPoints.
  dernier_intervalle = 1;
  VerifEspacement("\n erreur en definition des pointss pour une courbe poly PolyHermite1D ",
                  "\n CourbePolyHermite1D::CourbePolyHermite1D(Tableau<Coordonnee3> pt,string nom) ");
}

// Searches from the last interval found, downwards or upwards, so close successive abscissas cost
// few steps. With abscissas 0, 1, 2, 3 and a start at interval 3, x = 0.5 lies below 2, fails at i
// = 2 and gives interval 1. An x equal to an inner point can give the interval on either side,
// depending on the start; value and slope are the same on both, the second derivative need not be.
int CourbePolyHermite1D::Intervalle(double x, const char* ligne)
{
  const int n = tabPoints.Taille();
  int k = dernier_intervalle;
  // Evalue leaves N here after an x beyond the last point, but N points make only N - 1 intervals
  // and the search reads point k + 1. The bound also covers a table that has become shorter.
  if (k > n - 1)
    k = n - 1;
  if (x < tabPoints(k)(1))
  {
    for (int i = k - 1; i >= 1; --i)
      if (tabPoints(i)(1) <= x)
        return dernier_intervalle = i;
  }
  else
  {
    for (int i = k; i <= n - 1; ++i)
      if (x <= tabPoints(i + 1)(1))
        return dernier_intervalle = i;
  }
  std::cout << "\n erreur : on ne trouve pas la valeur demandee a l'aide de la courbe CourbePolyHermite1D "
            << "\n x demandee: " << x << ligne << "\n" << typeCourbe << " : nom_ref= " << nom_ref;
  throw ErrCalculCourbe1D();
}

// Each end contributes a squared weight (P0, P1) times a linear factor (A0, A1); the weight and
// its slope vanish at the opposite end, so y and y' are met at both points. Example: (0, 0, 0) and
// (2, 4, 0) at x = 1 give P0 = P1 = 0.25, A0 = 0, A1 = 8, hence the value 2, the slope 0.5 * 8 -
// 0.25 * 4 = 3 and the second derivative 0. It divides by h squared, so the two abscissas must
// differ.
Courbe1D::ValDer2 CourbePolyHermite1D::Hermite(int i, double x) const
{
  const double xi = tabPoints(i)(1), yi = tabPoints(i)(2), di = tabPoints(i)(3);
  const double xj = tabPoints(i + 1)(1), yj = tabPoints(i + 1)(2), dj = tabPoints(i + 1)(3);
  const double h = xj - xi, h2 = h * h;
  const double P0 = (x - xj) * (x - xj) / h2, P1 = (x - xi) * (x - xi) / h2;
  const double A0 = (x - xi) * di + (1. + 2. * (x - xi) / h) * yi;
  const double A1 = (x - xj) * dj + (1. - 2. * (x - xj) / h) * yj;
  const double P0p = 2. * (x - xj) / h2, P1p = 2. * (x - xi) / h2;
  const double A0p = di + 2. * yi / h, A1p = dj - 2. * yj / h;
  return {P0 * A0 + P1 * A1, P0p * A0 + P0 * A0p + P1p * A1 + P1 * A1p,
          2. * A0 / h2 + 2. * P0p * A0p + 2. * A1 / h2 + 2. * P1p * A1p};
}

// The first point counts as outside, and so does the last unless bord_droit_dedans is set; value
// and slope are the same either way, but the second derivative is then 0. A NaN fails both end
// tests, reaches Intervalle as if inside, matches no interval there and ends in the exception.
Courbe1D::ValDer2 CourbePolyHermite1D::Evalue(double x, const char* ligne, bool& dedans, bool bord_droit_dedans)
{
  const int n = tabPoints.Taille();
  const double x1 = tabPoints(1)(1), xn = tabPoints(n)(1);
  dedans = false;
  if (x <= x1)
  {
    dernier_intervalle = 1;
    return {tabPoints(1)(2) + tabPoints(1)(3) * (x - x1), tabPoints(1)(3), 0.};
  }
  if (x > xn || (x == xn && !bord_droit_dedans))
  {
    dernier_intervalle = n;
    return {tabPoints(n)(2) + tabPoints(n)(3) * (x - xn), tabPoints(n)(3), 0.};
  }
  dedans = true;
  return Hermite(Intervalle(x, ligne), x);
}

double CourbePolyHermite1D::Valeur(double x)
{
  bool d;
  return Evalue(x, "\n  double CourbePolyHermite1D::Valeur(double x) ", d).valeur;
}

Courbe1D::ValDer CourbePolyHermite1D::Valeur_Et_derivee(double x)
{
  bool d;
  const ValDer2 r = Evalue(x, "\n  double CourbePolyHermite1D::Valeur_Et_derivee(... ", d);
  return {r.valeur, r.derivee};
}

double CourbePolyHermite1D::Derivee(double x)
{
  bool d;
  return Evalue(x, "\n  double CourbePolyHermite1D::Derivee(double x)  ", d).derivee;
}

Courbe1D::ValDer2 CourbePolyHermite1D::Valeur_Et_der12(double x)
{
  bool d;
  return Evalue(x, "\n  double CourbePolyHermite1D::Valeur_Et_der12(... ", d);
}

double CourbePolyHermite1D::Der_sec(double x)
{
  bool d;
  return Evalue(x, "\n  double CourbePolyHermite1D::Der_sec(... ", d).der_sec;
}

Courbe1D::ValStricte CourbePolyHermite1D::Valeur_stricte(double x)
{
  bool d;
  // Here x = xN counts as inside, so the last ordinate comes back with the flag true.
  const ValDer2 r = Evalue(x, "\n  double CourbePolyHermite1D::Valeur_stricte(double x) ", d, true);
  if (d)
    return {r.valeur, true};
  // Outside, the strict value is held at the end ordinate instead of following the tangent: with a
  // last point (1, 0.5, 2), x = 3 gives 0.5 here and 0.5 + 2 * 2 = 4.5 in Valeur.
  return {x <= tabPoints(1)(1) ? tabPoints(1)(2) : tabPoints(tabPoints.Taille())(2), false};
}

Courbe1D::ValDerStricte CourbePolyHermite1D::Valeur_Et_derivee_stricte(double x)
{
  bool d;
  // The right end keeps the default, so x = xN is reported outside. Outside, the value is held at
  // the end ordinate while the derivative remains the slope of the end point.
  const ValDer2 r = Evalue(x, "\n  double CourbePolyHermite1D::Valeur_Et_derivee_stricte(double x)  ", d);
  if (d)
    return {r.valeur, r.derivee, true};
  return {x <= tabPoints(1)(1) ? tabPoints(1)(2) : tabPoints(tabPoints.Taille())(2), r.derivee, false};
}

void CourbePolyHermite1D::Affiche() const { AffichePoints(" (x,y,y')"); }

void CourbePolyHermite1D::LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc)
{
  LecturePoints(nom, entreePrinc, "**erreur1 CourbePolyHermite1D::LectureDonneesParticulieres**", "",
                "CourbePolyHermite1D", "\n erreur en definition des points pour une courbe PolyHermite1D ", 1);
}

void CourbePolyHermite1D::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  // Lecture_base_info reads these words back in the same order, so a change of layout must be made
  // in both. The precision set here stays on the stream afterwards.
  sort << std::setprecision(ParaGlob::NbdigdoCA()) << "\n <COURBEPOLYHERMITE_1_D>  " << "\n les_points_: "
       << tabPoints << "\n </COURBEPOLYHERMITE_1_D>  ";
}

void CourbePolyHermite1D::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  VerifBaliseBI(ent, "COURBEPOLYHERMITE_1_D", "CourbePolyHermite1D");
  std::string mot;
  // The two words are the label les_points_: and the closing tag; they are skipped without being
  // compared.
  ent >> mot >> tabPoints >> mot;
  VerifLectureBI(ent, "\n CourbePolyHermite1D::Lecture_base_info(... ");
}

void CourbePolyHermite1D::Info_commande_Courbes1D(UtilLecture& entreePrinc)
{
  std::ostream* s = SortieInfo(entreePrinc);
  if (s == nullptr)
    return;
  *s << "\n#............................................"
     << "\n# exemple de definition d'une courbe CourbePolyHermite1D|"
     << "\n#"
     << "\n courbe_de_charge    COURBEPOLYHERMITE_1_D  # nom de la courbe puis le type de la courbe"
     << "\n      # def des points constituants la courbe "
     << "\n          Debut_des_coordonnees_des_points"
     << "\n           Coordonnee dim= 3 0. 1. 0. # chaque point est defini par le mot cle Coordonnee"
     << "\n           Coordonnee dim= 3 1. 1. 0. # puis la dimension, ici 3 , puis l'absisse, l'ordonnee, et la derivee"
     << "\n          Fin_des_coordonnees_des_points "
     << "\n#   Il est egalement possible d'introduire un decalage en x et y. Le decalage en x "
     << "\n#   est soustrait a la valeur courante de x, tandis que le decalage en y est ajoute "
     << "\n#   a la valeur finale de la fonction. Autre exemple de syntaxe avec decalage "
     << "\n courbe_2    COURBEPOLYHERMITE_1_D  # nom de la courbe puis le type de la courbe"
     << "\n      decalageX_= 10. decalageY_= 3. "
     << "\n      # def des points constituants la courbe "
     << "\n          Debut_des_coordonnees_des_points"
     << "\n           Coordonnee dim= 3 0. 0. 0. "
     << "\n           Coordonnee dim= 3 1. 0.5 0. "
     << "\n          Fin_des_coordonnees_des_points " << std::endl;
}

void CourbePolyHermite1D::SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu)
{
  if (enu != XML_TYPE_GLOBAUX)
    return;
  sort << "\n <!--  *************************** COURBEPOLYHERMITE_1_D ***************************  -->"
       << "\n <!--  maintenant le type de la courbe  -->"
       << "\n<xs:complexType name=\"COURBEPOLYHERMITE_1_D\" >"
       << "\n    <xs:annotation>"
       << "\n      <xs:documentation> courbe CourbePolyHermite1D 1D constituee de N points </xs:documentation>"
       << "\n    </xs:annotation>"
       << "\n    <xs:sequence>"
       << "\n        <xs:element  name=\"les_points\" type=\"COORDONNEE_3\"  minOccurs='0' maxOccurs=\"unbounded\" />"
       << "\n    </xs:sequence>"
       << "\n</xs:complexType>";
}
