// Loads applied to one element during the last load assembly, kept per face, edge or
// integration point for output and for the restart file. No computation reads them back.

#ifndef KV_ELEMENTS_LESCHARGEEXTSURELEMENT_H
#define KV_ELEMENTS_LESCHARGEEXTSURELEMENT_H

#include <iosfwd>
#include <memory>

#include "containers/Tableau.h"
#include "geometry/Coordonnee.h"

// Pressure at one integration point of a face: the pressure summed over the pressure
// loads of the face, and the force per unit area they exert.
class Pression_appliquee
{
 public:
  Pression_appliquee();  // 0 and a zero vector of the space dimension

  void Zero();  // P keeps its dimension

  double press;
  Coordonnee P;
};
std::ostream& operator<<(std::ostream& sort, const Pression_appliquee& a);
std::istream& operator>>(std::istream& ent, Pression_appliquee& a);

// Hydrodynamic force at one integration point: normal-coefficient part, tangential-
// coefficient part, fluid friction.
class Force_hydroDyna
{
 public:
  Force_hydroDyna();  // three zero vectors of the space dimension

  void Zero();

  Coordonnee F_n;
  Coordonnee F_t;
  Coordonnee T;
};
std::ostream& operator<<(std::ostream& sort, const Force_hydroDyna& a);
std::istream& operator>>(std::istream& ent, Force_hydroDyna& a);

// Seven optional tables, absent (null) until the first load of their kind reaches the
// element. Per-face (per-edge) tables: outer index the face (edge), inner index the
// integration point of that face; inner lists stay empty for faces never loaded.
class LesChargeExtSurElement
{
 public:
  LesChargeExtSurElement() = default;
  LesChargeExtSurElement(const LesChargeExtSurElement& a);
  LesChargeExtSurElement& operator=(const LesChargeExtSurElement& a);
  ~LesChargeExtSurElement() = default;

  // Every stored value set to zero; every size kept.
  void Zero();

  // Table pointers, null when absent.
  Tableau<Tableau<Pression_appliquee> >* LesPressionsExternes() { return lesPressionsExternes.get(); }
  Tableau<Coordonnee>* Force_volume() { return force_volume.get(); }
  Tableau<Tableau<Coordonnee> >* LesEffortsDirFixe() { return lesEffortsDirFixe.get(); }
  Tableau<Tableau<Coordonnee> >* LesPressDir() { return lesPressDir.get(); }
  Tableau<Tableau<Force_hydroDyna> >* LesHydroDyna() { return lesHydroDyna.get(); }
  Tableau<Tableau<Coordonnee> >* LesLineique() { return lesLineique.get(); }
  Tableau<Tableau<Coordonnee> >* LesLineiqueSuiveuse() { return lesLineiqueSuiveuse.get(); }
  const Tableau<Tableau<Pression_appliquee> >* LesPressionsExternes() const { return lesPressionsExternes.get(); }
  const Tableau<Coordonnee>* Force_volume() const { return force_volume.get(); }
  const Tableau<Tableau<Coordonnee> >* LesEffortsDirFixe() const { return lesEffortsDirFixe.get(); }
  const Tableau<Tableau<Coordonnee> >* LesPressDir() const { return lesPressDir.get(); }
  const Tableau<Tableau<Force_hydroDyna> >* LesHydroDyna() const { return lesHydroDyna.get(); }
  const Tableau<Tableau<Coordonnee> >* LesLineique() const { return lesLineique.get(); }
  const Tableau<Tableau<Coordonnee> >* LesLineiqueSuiveuse() const { return lesLineiqueSuiveuse.get(); }

  // Absent: created with n empty entries; present of another size: resized to n, the
  // first entries kept; present of size n: unchanged.
  void LesPressionsExternes_Change_taille(int n);
  void LesEffortsDirFixe_Change_taille(int n);
  void LesPressDir_Change_taille(int n);
  void LesHydroDyna_Change_taille(int n);
  void LesLineique_Change_taille(int n);
  void LesLineiqueSuiveuse_Change_taille(int n);
  // Present of size n: unchanged; otherwise n zero vectors of the space dimension.
  void Force_volume_Change_taille(int n);

  // Restart record; the case number is ignored, the record is always complete.
  void Ecriture_base_info(std::ostream& sort, int cas) const;
  void Lecture_base_info(std::istream& ent, int cas);

  friend std::ostream& operator<<(std::ostream& sort, const LesChargeExtSurElement& a);
  friend std::istream& operator>>(std::istream& ent, LesChargeExtSurElement& a);

 private:
  std::unique_ptr<Tableau<Tableau<Pression_appliquee> > > lesPressionsExternes;
  std::unique_ptr<Tableau<Coordonnee> > force_volume;
  std::unique_ptr<Tableau<Tableau<Coordonnee> > > lesEffortsDirFixe;
  std::unique_ptr<Tableau<Tableau<Coordonnee> > > lesPressDir;
  std::unique_ptr<Tableau<Tableau<Force_hydroDyna> > > lesHydroDyna;
  std::unique_ptr<Tableau<Tableau<Coordonnee> > > lesLineique;
  std::unique_ptr<Tableau<Tableau<Coordonnee> > > lesLineiqueSuiveuse;
};
std::ostream& operator<<(std::ostream& sort, const LesChargeExtSurElement& a);
std::istream& operator>>(std::istream& ent, LesChargeExtSurElement& a);

#endif  // KV_ELEMENTS_LESCHARGEEXTSURELEMENT_H
