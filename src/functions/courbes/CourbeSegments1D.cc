/*
 * Evaluates a curve made of straight segments between points, and saves, restores and describes
 * it. The public evaluations go through Evalue, except Der_sec, which is constant. Evalue
 * extrapolates with the stored end slopes outside the points and interpolates in the segment found
 * by Intervalle inside them. The end slopes must therefore match the points, either through
 * CalculDerivees or through a restart record. Evaluating also updates dernier_intervalle, the
 * starting place of the next search.
 */
#include "functions/courbes/CourbeSegments1D.h"

#include <iomanip>
#include <iostream>

#include "functions/courbes/ErrCalculCourbe1D.h"

CourbeSegments1D::CourbeSegments1D(std::string nom, EnumCourbe1D typ, const Textes& tex)
    : CourbeTablePoints1D<Coordonnee2>(std::move(nom), typ), derivee_initiale(0.), derivee_finale(0.),
      textes(&tex)
{
}

CourbeSegments1D::CourbeSegments1D(const Courbe1D& Co, const Textes& tex)
    : CourbeTablePoints1D<Coordonnee2>(Co), derivee_initiale(0.), derivee_finale(0.), textes(&tex)
{
}

// Needs at least two points, and distinct abscissae in the first and last pairs, since it divides
// by their differences. For (0,0), (1,2), (3,3) the slopes are 2 and 0.5. Call it again whenever
// the points change, because Evalue uses the stored slopes.
void CourbeSegments1D::CalculDerivees()
{
  const int n = tabPoints.Taille();
  derivee_initiale = (tabPoints(2)(2) - tabPoints(1)(2)) / (tabPoints(2)(1) - tabPoints(1)(1));
  derivee_finale = (tabPoints(n)(2) - tabPoints(n - 1)(2)) / (tabPoints(n)(1) - tabPoints(n - 1)(1));
}

// Starts from the last interval found, so that close successive abscissae cost few comparisons.
// The first loop goes forward from k; if x lies before point k, the second one scans the segments
// below k. At an abscissa shared by two segments either one may be returned, and both give the
// same value there. With NaN every comparison is false, so both loops are passed over and the
// throw is reached.
int CourbeSegments1D::Intervalle(double x, Operation op)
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
  // Indexed by op, so the entries must stay in the order of the Operation enum.
  static const char* const suite[] = {"::Valeur(double x) ", "::Valeur_Et_derivee(... ", "::Derivee(double x)  ",
                                      "::Valeur_stricte(double x)  ", "::Valeur_Et_derivee_stricte(double x)  "};
  std::cout << "\n erreur : on ne trouve pas la valeur demandee a l'aide de la " << textes->courbe
            << "\n x demandee: " << x << "\n  double " << textes->classe << suite[op] << "\n" << typeCourbe
            << " : nom_ref= " << nom_ref;
  throw ErrCalculCourbe1D();
}

// For (0,0), (1,2), (3,3): x = 2 falls in segment 2 and gives (2*1 + 3*1)/2 = 2.5 with slope 0.5;
// x = 4 gives 3 + 1*0.5 = 3.5, slope 0.5 and a false flag.
Courbe1D::ValDerStricte CourbeSegments1D::Evalue(double x, Operation op)
{
  const int n = tabPoints.Taille();
  if (x < tabPoints(1)(1))
  {
    // The next search inside the range then scans forward from the first segment.
    dernier_intervalle = 1;
    return {tabPoints(1)(2) + (x - tabPoints(1)(1)) * derivee_initiale, derivee_initiale, false};
  }
  if (x > tabPoints(n)(1))
  {
    dernier_intervalle = 1;
    return {tabPoints(n)(2) + (x - tabPoints(n)(1)) * derivee_finale, derivee_finale, false};
  }
  const int i = Intervalle(x, op);
  const double x1 = tabPoints(i)(1), x2 = tabPoints(i + 1)(1);
  const double y1 = tabPoints(i)(2), y2 = tabPoints(i + 1)(2);
  // The weights are the distances to the opposite ends, so the result is y1 at x1 and y2 at x2.
  return {(y1 * (x2 - x) + y2 * (x - x1)) / (x2 - x1), (y2 - y1) / (x2 - x1), true};
}

double CourbeSegments1D::Valeur(double x) { return Evalue(x, VAL).valeur; }

Courbe1D::ValDer CourbeSegments1D::Valeur_Et_derivee(double x)
{
  const ValDerStricte r = Evalue(x, VALDER);
  return {r.valeur, r.derivee};
}

double CourbeSegments1D::Derivee(double x) { return Evalue(x, DER).derivee; }

Courbe1D::ValDer2 CourbeSegments1D::Valeur_Et_der12(double x)
{
  // VALDER is passed, so a failed search is reported under the name Valeur_Et_derivee.
  const ValDerStricte r = Evalue(x, VALDER);
  return {r.valeur, r.derivee, 0.};
}

double CourbeSegments1D::Der_sec(double) { return 0.; }

Courbe1D::ValStricte CourbeSegments1D::Valeur_stricte(double x)
{
  const ValDerStricte r = Evalue(x, VSTR);
  if (r.dans_domaine)
    return {r.valeur, true};
  // The extrapolated value is dropped for the ordinate of the nearer end: with the points (0,0),
  // (1,2), (3,3), x = 4 gives 3 and not 3.5.
  return {x < tabPoints(1)(1) ? tabPoints(1)(2) : tabPoints(tabPoints.Taille())(2), false};
}

// Outside the points only the value is held at the end ordinate; the derivative returned is still
// the slope of the end segment, not 0.
Courbe1D::ValDerStricte CourbeSegments1D::Valeur_Et_derivee_stricte(double x)
{
  ValDerStricte r = Evalue(x, VDSTR);
  if (!r.dans_domaine)
    r.valeur = x < tabPoints(1)(1) ? tabPoints(1)(2) : tabPoints(tabPoints.Taille())(2);
  return r;
}

void CourbeSegments1D::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  sort << std::setprecision(ParaGlob::NbdigdoCA());
  // The spaces matter: Lecture_base_info counts whitespace-separated words, and
  // "<derivee_initiale_" and "present="1">" count as two.
  sort << "\n <" << textes->balise << ">  "
       << "\n <derivee_initiale_  present=\"1\"> " << derivee_initiale << "</derivee_initiale_>"
       << "    <derivee_finale_  present=\"1\"> " << derivee_finale << " </derivee_finale_> "
       << "\n les_points_: " << tabPoints << "\n </" << textes->balise << ">  ";
}

void CourbeSegments1D::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  VerifBaliseBI(ent, textes->balise, textes->classe);
  std::string mot;
  // Two words open the first slope; three stand between the slopes (closing tag, opening tag,
  // attribute); two follow the second: its closing tag and "les_points_:". The slopes are taken
  // from the record, not recomputed from the points.
  ent >> mot >> mot >> derivee_initiale >> mot >> mot >> mot >> derivee_finale >> mot >> mot;
  ent >> tabPoints >> mot;
  VerifLectureBI(ent, std::string("\n ") + textes->classe + "::Lecture_base_info(... ");
}

void CourbeSegments1D::SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu)
{
  // The type is written only in the pass for global types; other values of enu add nothing to
  // sort.
  if (enu != XML_TYPE_GLOBAUX)
    return;
  sort << "\n <!--  *************************** " << textes->balise << " ***************************  -->"
       << "\n <!--  def d'un type contenant une valeur et un boolean  -->"
       << "\n    <xs:complexType name=\"valeurPlusBooleen\">"
       << "\n       <xs:simpleContent>"
       << "\n          <xs:extension base=\"xs:double\">"
       << "\n              <xs:attribute name=\"present\" type=\"xs:boolean\"  />"
       << "\n          </xs:extension>"
       << "\n       </xs:simpleContent> "
       << "\n    </xs:complexType>"
       << "\n <!--  maintenant le type de la courbe  -->"
       << "\n<xs:complexType name=\"" << textes->balise << "\" >"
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
