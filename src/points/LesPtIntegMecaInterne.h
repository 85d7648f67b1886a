#ifndef LESPTINTEGMECAINTERNE_H
#define LESPTINTEGMECAINTERNE_H

// The integration-point states of one mechanical element, in integration order, with two
// tables of pointers giving direct access to every point's stress at t+dt and at t.
//
// After every operation of this class that builds, copies, resizes or reads the table,
// both pointer tables have one entry per point and entry i designates the corresponding
// stress of point i (null for a placeholder point; a point whose zero tensors are not
// created yet gets them when the table is asked for). The entries point into the
// points and are not owned; they stay valid until the table is resized, assigned or read
// again (an assignment of a single point through operator() may re-create its tensors
// when their kind changes).

#include <iosfwd>

#include "containers/Tableau.h"
#include "points/PtIntegMecaInterne.h"

class TenseurHH;

class LesPtIntegMecaInterne
{
 public:
  // No point.
  LesPtIntegMecaInterne();
  // nbpti points, each a fresh point with tensors of dimension dimtens.
  LesPtIntegMecaInterne(int nbpti, int dimtens);
  // Deep copy of the points; the pointer tables designate the copy's stresses.
  LesPtIntegMecaInterne(const LesPtIntegMecaInterne& a);
  LesPtIntegMecaInterne& operator=(const LesPtIntegMecaInterne& a);
  ~LesPtIntegMecaInterne();

  // n points, all (old and new alike) fresh points with tensors of dimension dimtens.
  void Change_taille_PtIntegMeca(int n, int dimtens);
  // n points: the first ones are kept, new ones are placeholders without tensors.
  void Change_taille_PtIntegMeca(int n);

  // Point i, 1 <= i <= NbPti() (else the run stops).
  PtIntegMecaInterne& operator()(int i) { return tabPtInt(i); }
  const PtIntegMecaInterne& operator()(int i) const { return tabPtInt(i); }
  // Number of points.
  int NbPti() const { return tabPtInt.Taille(); }
  // Pointers to the stresses at t of the points (entries not owned); the points' tensors
  // are created first where still due.
  Tableau<TenseurHH*>& TabSigHH_t();
  // Dimension of the strain tensor of point 1; 0 without a point or without tensors.
  int DimTens() const;

  // Commit and roll back of every point, in order.
  void TdtversT();
  void TversTdt();
  // Arithmetic mean of the equivalent bulk moduli (a point never computed counts with its
  // -1); 0 without a point.
  double CompressibiliteMoyenne() const;

  // Restart record: case 1 with the number of points, case 2 without; another case stops
  // the run. Reading refuses a number of points other than NbPti(), a point number out
  // of order and a damaged point record.
  void Lecture_base_info(std::istream& ent, int cas);
  void Ecriture_base_info(std::ostream& sort, int cas) const;

  // Full text form ("LesPtIntegMecaInterne " and the table of points).
  friend std::ostream& operator<<(std::ostream& sort, const LesPtIntegMecaInterne& a);
  friend std::istream& operator>>(std::istream& ent, LesPtIntegMecaInterne& a);

 private:
  Tableau<PtIntegMecaInterne> tabPtInt;  // the points, in integration order
  Tableau<TenseurHH*> tabSigHH;          // stress at t+dt of each point; not owned
  Tableau<TenseurHH*> tabSigHH_t;        // stress at t of each point; not owned

  // Sizes both pointer tables to the points and points them at their stresses.
  void Relie();
};

#endif
