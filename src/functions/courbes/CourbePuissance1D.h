#ifndef COURBEPUISSANCE1D_H
#define COURBEPUISSANCE1D_H

// Power curves with the coefficients gamma, alpha and the exponent n: their reading,
// display and restart record, shared by Courbe_expoaff, Courbe_expo_n and Courbe_expo2_n.

#include "functions/courbes/CourbeAnalytique1D.h"

class CourbePuissance1D : public CourbeAnalytique1D
{
 public:
  // Names used in the texts of a kind (static strings).
  struct Textes
  {
    const char* classe;    // the class: "Courbe_expo_n"
    const char* copie;     // the kind named by a copy from another kind: "COURBE_EXPO_N"
    const char* exemple;   // the head of the example: "COURBE_EXPO_N ( f(x) = (gamma + alpha * x)**n )"
    const char* mot_cle;   // the kind's keyword: "COURBE_EXPO_N"
    const char* coeffs;    // the kind named above the example's coefficients
  };

  void Affiche() const override;
  bool Complet_courbe() const override;
  void LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc) override;
  void Info_commande_Courbes1D(UtilLecture& entreePrinc) override;
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu) override;

 protected:
  double alpha;         // coefficient alpha; -1e16 until read
  double n;             // exponent
  double gamma;         // constant gamma

  // Every parameter at its default; textes: the kind's names (not owned, static).
  CourbePuissance1D(std::string nom, EnumCourbe1D typ, const Textes& textes);
  // From a curve of kind typ (another kind stops), its parameters copied.
  CourbePuissance1D(const Courbe1D& Co, EnumCourbe1D typ, const Textes& textes);
  CourbePuissance1D(const CourbePuissance1D&) = default;

 private:
  const Textes* textes;  // the kind's names; not owned, static
};

#endif
