#ifndef F1_PLUS_F2_H
#define F1_PLUS_F2_H

// Weighted sum ponder1 F1(x) + ponder2 F2(x) of two member curves.

#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/MembreCourbe1D.h"

class F1_plus_F2 : public Courbe1D
{
 public:
  // Members absent, weights 1.
  explicit F1_plus_F2(std::string nom = "");
  // Members bound as DefCourbesMembres binds them.
  F1_plus_F2(Courbe1D* f1, Courbe1D* f2, std::string nom);
  F1_plus_F2(const F1_plus_F2& Co);
  // From a curve of this kind; another kind stops.
  explicit F1_plus_F2(const Courbe1D& Co);
  F1_plus_F2& operator=(const F1_plus_F2&) = delete;
  ~F1_plus_F2() override;

  void Affiche() const override;
  bool Complet_courbe() const override;
  void LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc) override;
  bool DependAutreCourbes() const override;
  std::list<std::string>& ListDependanceCourbes(std::list<std::string>& lico) const override;
  void Lien_entre_courbe(std::list<Courbe1D*>& liptco) override;
  void Info_commande_Courbes1D(UtilLecture& entreePrinc) override;
  double Valeur(double x) override;
  ValDer Valeur_Et_derivee(double x) override;
  double Derivee(double x) override;
  ValDer2 Valeur_Et_der12(double x) override;
  double Der_sec(double x) override;
  ValStricte Valeur_stricte(double x) override;
  ValDerStricte Valeur_Et_derivee_stricte(double x) override;
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu) override;

  // Binds F1 and F2 (null leaves a member unchanged).
  void DefCourbesMembres(Courbe1D* f1, Courbe1D* f2);

 private:
  MembreCourbe1D courbe1;  // F1 and its reference string (owned when defined in place)
  MembreCourbe1D courbe2;  // F2 and its reference string (owned when defined in place)
  double ponder1;          // weight of F1
  double ponder2;          // weight of F2

  // Stops when a member is absent.
  void Verif() const;
};

#endif
