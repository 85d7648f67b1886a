#ifndef F_UNION_1D_H
#define F_UNION_1D_H

// Union of member curves over consecutive intervals [Xi, Xi+1[: the first member also
// below X1, the last also from Xn+1 on. Bounds are non-decreasing.

#include <deque>
#include <vector>

#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/MembreCourbe1D.h"

template <class T>
class Tableau;

class F_union_1D : public Courbe1D
{
 public:
  // No member.
  explicit F_union_1D(std::string nom = "");
  F_union_1D(const F_union_1D& Co);
  // From a curve of this kind; another kind stops.
  explicit F_union_1D(const Courbe1D& Co);
  F_union_1D& operator=(const F_union_1D&) = delete;
  ~F_union_1D() override;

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

  // Binds member i to entry i of the table (a null entry changes nothing).
  void DefCourbesMembres(Tableau<Courbe1D*>& tab);

 private:
  std::deque<MembreCourbe1D> tab_courbes;  // members and their reference strings (owned when in place)
  std::vector<double> tab_bornes;          // X1 .. Xn+1 (index 0 .. n)
  int index_courant;                       // interval found last (1-based), a search hint

  // Member for x (0-based); dedans: x within [X1, Xn+1]; ligne names the operation.
  // No member found (x is NaN) prints and throws ErrCalculCourbe1D.
  Courbe1D* Choix(double x, bool& dedans, const char* ligne);
  // Refuses bounds out of order: read error when lecture, else stop.
  void VerifBornes(UtilLecture* entreePrinc) const;
};

#endif
