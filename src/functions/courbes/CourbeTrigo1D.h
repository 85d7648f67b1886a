#ifndef COURBETRIGO1D_H
#define COURBETRIGO1D_H

// A cos(alpha x + beta) or A sin(alpha x + beta), x held in [a, b]: the parameters, their
// reading, display and restart record shared by Courbe_cos and Courbe_sin.

#include "functions/courbes/CourbeAnalytique1D.h"

class CourbeTrigo1D : public CourbeAnalytique1D
{
 public:
  // Names used in the texts of a kind (static strings).
  struct Textes
  {
    const char* classe;    // the class: "Courbe_cos"
    const char* fonction;  // the function in the example: "cos"
    const char* mot_cle;   // the kind's keyword: "COURBE_COS"
  };

  void Affiche() const override;
  bool Complet_courbe() const override;
  void LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc) override;
  void Info_commande_Courbes1D(UtilLecture& entreePrinc) override;
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu) override;

 protected:
  double a;             // lower bound of x
  double b;             // upper bound of x
  bool en_degre;        // the input gave the angles in degrees
  double ampli;         // amplitude A
  double alph;          // alpha, radians per unit of x
  double bet;           // beta, radians

  // Every parameter at its default; textes: the kind's names (not owned, static).
  CourbeTrigo1D(std::string nom, EnumCourbe1D typ, const Textes& textes);
  // From a curve of kind typ (another kind stops), its parameters copied.
  CourbeTrigo1D(const Courbe1D& Co, EnumCourbe1D typ, const Textes& textes);
  CourbeTrigo1D(const CourbeTrigo1D&) = default;

  // alph X + bet with X = x held in [a, b], and whether x lies in [a, b].
  double Angle(double x, bool& dedans) const;

 private:
  const Textes* textes;  // the kind's names; not owned, static
};

#endif
