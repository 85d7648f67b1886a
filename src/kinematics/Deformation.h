#ifndef DEFORMATION_H
#define DEFORMATION_H

// Almansi strain of an element at its integration points, from a shared metric.
//
// The element binds its coordinate tables (0, t, t+dt) and the shape tables of its kind,
// selects a point (ChangeNumInteg) and attaches the point's saved data
// (Mise_a_jour_data_specif) before each driver call. The driver computes the metric at
// the point, the strain, its increment, rate and variations, the four equivalent strains,
// and keeps the point's saved metric up to date.

#include <iosfwd>

#include "containers/Tableau.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "kinematics/Met_abstraite.h"

class Mat_pleine;
class TenseurBB;
class TenseurHH;
class Vecteur;

class Deformation
{
 public:
  // One stored metric; every member is owned, null in an empty record.
  class Stmet
  {
   public:
    Stmet() = default;                 // every member null
    Stmet(int dim, int nbvec);         // bases of nbvec vectors of dim components, zero tensors
    Stmet(const Stmet& a);             // deep copy
    Stmet& operator=(const Stmet& a);  // member by member; a null source member deletes the target's
    ~Stmet();
    BaseB* giB = nullptr;              // natural base (owned)
    BaseH* giH = nullptr;              // dual base (owned)
    TenseurBB* gijBB = nullptr;        // covariant metric (owned)
    TenseurHH* gijHH = nullptr;        // contravariant metric (owned)
    TenseurBB* gradVmoyBB = nullptr;   // mean velocity gradient, non-symmetric (owned)
    TenseurBB* gradVBB = nullptr;      // velocity gradient, non-symmetric (owned)
    double* jacobien = nullptr;        // Jacobian (owned)
  };

  // Saved strain data of one integration point, owned by the element.
  class SaveDefResul
  {
   public:
    explicit SaveDefResul(const Met_abstraite& met);  // sized from the metric
    SaveDefResul(const SaveDefResul& a);               // deep copy
    SaveDefResul& operator=(const SaveDefResul& a);    // values of the metrics and rates
    virtual ~SaveDefResul();
    const Stmet& Meti_00() const { return meti_00; }   // metric at 0
    const Stmet& Meti_t() const { return meti_t; }     // metric at t (committed)
    const Stmet& Meti_tdt() const { return meti_tdt; } // metric at t+dt
    const TenseurBB& D_BB_t() const { return *d_BB_t; }     // strain rate at t
    const TenseurBB& D_BB_tdt() const { return *d_BB_tdt; } // strain rate at t+dt
    // Restart record: cas 1 the state at 0 and t, cas 2 nothing, other cases stop.
    virtual void Ecriture_base_info(std::ostream& sort, int cas) const;
    virtual void Lecture_base_info(std::istream& ent, int cas);
    virtual void TdtversT();           // commit t+dt into t
    virtual void TversTdt();           // roll t+dt back to t
    // Copies the metric's quantities at 0 and t; the rate at t becomes zero.
    virtual void MiseAJourGrandeurs_a_0(const Met_abstraite& met);
    // Copies the metric's quantities at t+dt and the strain rate.
    virtual void MiseAJourGrandeurs_a_tdt(const Met_abstraite& met, const TenseurBB& DepsBB);
   private:
    Stmet meti_00, meti_t, meti_tdt;   // stored metrics
    TenseurBB* d_BB_t;                 // strain rate at t (owned)
    TenseurBB* d_BB_tdt;               // strain rate at t+dt (owned)
  };

  // Binds the metric (not owned, must outlive this object), the coordinate tables of the
  // nodes at 0, t and t+dt (not owned, read at each driver call) and the shape tables of
  // the kind (not owned).
  Deformation(Met_abstraite& met, const Tableau<Coordonnee>& X0, const Tableau<Coordonnee>& Xt,
              const Tableau<Coordonnee>& Xtdt, const Tableau<Vecteur>& tabPhi,
              const Tableau<Mat_pleine>& tabDphi);
  Deformation(const Deformation&) = delete;
  Deformation& operator=(const Deformation&) = delete;
  virtual ~Deformation() = default;

  void ChangeNumInteg(int ni);                           // selects the integration point
  int NumInteg() const { return numInteg; }              // current point
  void Mise_a_jour_data_specif(SaveDefResul* s) { saveDefResul = s; } // not owned
  // A new saved record for one point, owned by the caller.
  SaveDefResul* New_et_Initialise() const { return new SaveDefResul(*metrique); }

  // Implicit driver, Almansi strain: see the class comment. def_equi_t and def_equi have
  // 4 entries, d_epsBB one tensor per degree of freedom. The record returned points into
  // the metric and is valid until its next computation.
  const Met_abstraite::Impli& Cal_implicit(const Tableau<double>& def_equi_t, TenseurBB& epsBB,
                                           Tableau<TenseurBB*>& d_epsBB, Tableau<double>& def_equi,
                                           TenseurBB& DepsBB, TenseurBB& delta_epsBB,
                                           bool premier_calcul);

  // Equivalent value sqrt((2/3)(A.g && A.g - tr(A.g)^2/3)); a negative q from round-off
  // gives 0.
  static double Equivalent(const TenseurBB& A, const TenseurHH& gijHH);

 protected:
  Met_abstraite* metrique;                  // shared metric (not owned)
  const Tableau<Coordonnee>* tab_X0;        // nodes at 0 (not owned)
  const Tableau<Coordonnee>* tab_Xt;        // nodes at t (not owned)
  const Tableau<Coordonnee>* tab_Xtdt;      // nodes at t+dt (not owned)
  const Tableau<Vecteur>* tabPhi;           // shape values per point (not owned)
  const Tableau<Mat_pleine>* tabDphi;       // shape derivatives per point (not owned)
  int numInteg;                             // current point
  SaveDefResul* saveDefResul;               // current point's data (not owned)
};

std::ostream& operator<<(std::ostream& s, const Deformation::Stmet& m);
std::istream& operator>>(std::istream& s, Deformation::Stmet& m);

#endif
