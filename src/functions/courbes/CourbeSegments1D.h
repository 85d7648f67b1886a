#ifndef COURBESEGMENTS1D_H
#define COURBESEGMENTS1D_H

// Points (x, y) joined by straight segments and prolonged along the first and last
// segments: the evaluation, the restart record and the XML type shared by the
// piecewise-linear and Lagrange curves.

#include "functions/courbes/CourbeTablePoints1D.h"
#include "geometry/Coordonnee2.h"

class CourbeSegments1D : public CourbeTablePoints1D<Coordonnee2>
{
 public:
  // Names used in the texts of a kind (static strings).
  struct Textes
  {
    const char* classe;  // the class, in the operation named by a message
    const char* courbe;  // the curve, in the message of a failed interval search
    const char* balise;  // the kind's keyword: restart tags and XML type
  };

  double Valeur(double x) override;
  ValDer Valeur_Et_derivee(double x) override;
  double Derivee(double x) override;
  // Value and slope; the second derivative is 0.
  ValDer2 Valeur_Et_der12(double x) override;
  // 0.
  double Der_sec(double x) override;
  // Outside the points: the end point's ordinate.
  ValStricte Valeur_stricte(double x) override;
  ValDerStricte Valeur_Et_derivee_stricte(double x) override;
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu) override;

 protected:
  double derivee_initiale;  // slope of the first segment
  double derivee_finale;    // slope of the last segment

  // No point, slopes 0; textes: the kind's names (not owned, static).
  CourbeSegments1D(std::string nom, EnumCourbe1D typ, const Textes& textes);
  // Copies the name, the kind and the display level of any curve; no point, slopes 0.
  CourbeSegments1D(const Courbe1D& Co, const Textes& textes);
  CourbeSegments1D(const CourbeSegments1D&) = default;

  // The evaluation an interval search serves, named in its failure message.
  enum Operation { VAL, VALDER, DER, VSTR, VDSTR };

  // End slopes from the points.
  void CalculDerivees();
  // Interval of an abscissa inside the range. None found (x is NaN) prints and throws
  // ErrCalculCourbe1D.
  int Intervalle(double x, Operation op);
  // Value and slope (extrapolated outside), and the range flag.
  ValDerStricte Evalue(double x, Operation op);

 private:
  const Textes* textes;  // the kind's names; not owned, static
};

#endif
