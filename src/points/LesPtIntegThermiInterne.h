#ifndef LESPTINTEGTHERMIINTERNE_H
#define LESPTINTEGTHERMIINTERNE_H

// The integration-point states of one thermal element, in integration order, with two
// tables of pointers giving direct access to every point's flux at t+dt and at t.
//
// After every operation of this class that builds, copies, resizes or reads the table,
// both pointer tables have one entry per point and entry i designates the flux of point i
// of this object. The entries point into the points and are not owned; they stay valid
// until the table is resized, assigned or read again.

#include <iosfwd>

#include "containers/Tableau.h"
#include "points/PtIntegThermiInterne.h"

class CoordonneeH;

class LesPtIntegThermiInterne
{
 public:
  // No point.
  LesPtIntegThermiInterne();
  // nbpti points, each PtIntegThermiInterne(dim).
  LesPtIntegThermiInterne(int nbpti, int dim);
  // Copy of the points; the pointer tables designate the copy's fluxes.
  LesPtIntegThermiInterne(const LesPtIntegThermiInterne& a);
  LesPtIntegThermiInterne& operator=(const LesPtIntegThermiInterne& a);
  // The pointer tables point into the object itself: no move.
  LesPtIntegThermiInterne(LesPtIntegThermiInterne&&) = delete;
  LesPtIntegThermiInterne& operator=(LesPtIntegThermiInterne&&) = delete;

  // n points, all (old and new alike) reset to PtIntegThermiInterne(dim).
  void Change_taille_PtIntegThermi(int n, int dim);
  // n points: the first ones are kept, new ones default-built (dimension 0).
  void Change_taille_PtIntegThermi(int n);

  // Point i, 1 <= i <= NbPti() (else the run stops).
  PtIntegThermiInterne& operator()(int i) { return points(i); }
  const PtIntegThermiInterne& operator()(int i) const { return points(i); }
  // Number of points.
  int NbPti() const { return points.Taille(); }
  // Dimension of the gradient of point 1; 0 without a point.
  int DimCoord() const { return points.Taille() == 0 ? 0 : points(1).GradTB_const().Dimension(); }
  // Pointers to the fluxes at t+dt and at t of the points (entries not owned).
  Tableau<CoordonneeH*>& TabfluxH() { return tabfluxH; }
  Tableau<CoordonneeH*>& TabfluxH_t() { return tabfluxH_t; }

  // Commit and roll back of every point, in order.
  void TdtversT();
  void TversTdt();

  // Restart block: case 1 with the number of points, case 2 without; another case stops
  // the run before anything is read or written. Reading refuses a number of points other
  // than NbPti() and a damaged point record.
  void Ecriture_base_info(std::ostream& sort, int cas) const;
  void Lecture_base_info(std::istream& ent, int cas);

  // "LesPtIntegThermiInterne " and the table of points in its text form; another leading
  // word stops the reader with its message.
  friend std::ostream& operator<<(std::ostream& sort, const LesPtIntegThermiInterne& a);
  friend std::istream& operator>>(std::istream& ent, LesPtIntegThermiInterne& a);

 private:
  Tableau<PtIntegThermiInterne> points;  // the points, in integration order
  Tableau<CoordonneeH*> tabfluxH;        // flux at t+dt of each point; not owned
  Tableau<CoordonneeH*> tabfluxH_t;      // flux at t of each point; not owned

  // Sizes both pointer tables to the points and aims them at their fluxes.
  void Relie();
};

#endif
