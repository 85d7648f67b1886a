#ifndef F_CYCLE_ADD_H
#define F_CYCLE_ADD_H

// Cyclic curve on a base curve f of cycle length L: cycle n adds f scaled by
// (n+1) amplification to the accumulated ends of the cycles before.

#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/MembreCourbe1D.h"

class F_cycle_add : public Courbe1D
{
 public:
  // Base curve absent, amplification 1, L = 1e16, no shift.
  explicit F_cycle_add(std::string nom = "");
  // The base curve bound as DefCourbesMembres binds it.
  F_cycle_add(Courbe1D* f, std::string nom);
  F_cycle_add(const F_cycle_add& Co);
  // From a curve of this kind; another kind stops.
  explicit F_cycle_add(const Courbe1D& Co);
  F_cycle_add& operator=(const F_cycle_add&) = delete;
  ~F_cycle_add() override;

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

  // Binds the base curve (null changes nothing).
  void DefCourbesMembres(Courbe1D* f);

 private:
  MembreCourbe1D courbe1;  // base curve and its reference string (owned when defined in place)
  double amplification;    // amplification factor
  double longueur_cycle;   // cycle length L, > 0
  double decalageX;        // shift subtracted from x
  double decalageY;        // shift added to the result

  // Cycle index n and abscissa in the cycle; stops when the base is absent or n overflows.
  int Cycle(double x, double& xi) const;
  // Factor of f(xi) and of f(L) in cycle n.
  void Facteurs(int n, double& fa, double& fl) const;
};

#endif
