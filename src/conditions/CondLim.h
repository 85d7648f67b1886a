#ifndef CONDLIM_H
#define CONDLIM_H

// Imposition record of one assembly case. Before a blocked unknown is written into the
// global system, its right-hand-side value (the reaction of that unknown) and its matrix
// row are saved here; the record also keeps the linear conditions applied by
// change of frame. Cleared at the start of every assembly, read until the next one by
// the reactions and by the algorithms. Positions are 1-based indices into the global
// vectors of the case.

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "geometry/Vecteur.h"

#include <utility>

class Mat_abstraite;

class CondLim
{
 public:
  // One saved right-hand-side value.
  class ImpSM
  {
   public:
    ImpSM(int i, double val) : iligne(i), valeur(val) {}
    ImpSM(const ImpSM&) = default;
    ImpSM& operator=(const ImpSM&) = default;

    int iligne;     // position in the global vector
    double valeur;  // right-hand side at that position just before it was overwritten
  };

  // One saved matrix row, in the matrix's own storage layout (the column is not kept:
  // nothing reads it back).
  class ImpRaid
  {
   public:
    ImpRaid() : iligne(0), ligne(), valeur(0.) {}
    // The row is taken over, not copied.
    ImpRaid(int i, Vecteur lig, double val) : iligne(i), ligne(std::move(lig)), valeur(val) {}
    ImpRaid(const ImpRaid&) = default;
    ImpRaid& operator=(const ImpRaid&) = default;

    int iligne;     // position
    Vecteur ligne;  // row iligne (LigneSpe)
    double valeur;  // right-hand side at that position before imposition
  };

  // One linear condition applied by change of frame.
  class lineaires
  {
   public:
    lineaires() : indice(0), valRep(), pt(), beta(0.) {}
    lineaires(int ind, const Vecteur& vr, const Tableau<int>& ptt, double bet)
        : indice(ind), valRep(vr), pt(ptt), beta(bet)
    {
    }
    lineaires(const lineaires&) = default;
    lineaires& operator=(const lineaires&) = default;

    int indice;
    Vecteur valRep;
    Tableau<int> pt;
    double beta;
    // the system was left in the new unknowns (false when it was brought back at once)
    bool repere_change = true;
  };

  CondLim() = default;
  CondLim(const CondLim&) = default;
  CondLim& operator=(const CondLim&) = default;
  ~CondLim() = default;

  // ---- imposition of one unknown
  // Saves (i, row i, sm(i)); when val is not 0 (NaN included) subtracts val
  // times column i, as it stands, from sm and from vec2 when given; then zeroes row and
  // column i and puts 1 on the diagonal. sm(i) itself is left to Val_imposee_Sm.
  void Val_imposee_Mat(Mat_abstraite& mat, Vecteur& sm, int i, double val, Vecteur* vec2);
  // Saves (i, sm(i)) then sets sm(i), and vec2(i) when given, to val.
  void Val_imposee_Sm(Vecteur& sm, int i, double val, Vecteur* vec2);
  // Zeroes row and column i and puts val on the diagonal; saves nothing.
  static void Val_imposSimple_Mat(Mat_abstraite& mat, int i, double val);
  // Restores row i from the first saved copy of position i and returns the product of
  // that row with vec; without a saved copy prints a notice and returns 0.
  double RemonteDdlBloqueMat(Mat_abstraite& mat, const Vecteur& vec, int i) const;

  // ---- saved values
  // Largest saved right-hand-side value in absolute value, its position in ili (the
  // first of equal values wins); 0 with ili = 1 when nothing is saved.
  double MaxEffort(int& ili) const;
  // Saved right-hand-side value of position ili (the first one when imposed twice);
  // stops the run when ili was not imposed.
  double ValReact(int& ili) const;
  // Empties the saved right-hand-side values and matrix rows.
  void EffaceSauvegarde()
  {
    libresSM.splice(libresSM.end(), sauveSM);
    sauveRaid.clear();
  }
  // Empties the linear conditions.
  void EffaceCoLin() { sauveLineaires.clear(); }

  // ---- linear conditions by change of frame
  // The relation val(1) u(pt(1)) + ... + val(n) u(pt(n)) = beta is imposed by taking as
  // new unknown at p = pt(1) the value w of the relation itself: u = T w, where T is the
  // identity but for row p, which holds valRep = (1/val(1), -val(2)/val(1), ...). The
  // system becomes T^T mat T w = T^T sm; w(p) is later blocked to beta.
  // Changes the frame for one relation and records it (most recent first). A relation
  // holding an unknown that an earlier relation eliminated is first written in the new
  // unknowns (that unknown replaced by its row of T, in the order of application).
  // Coefficients of norm at most 1e-16, a relation eliminating an unknown already
  // eliminated, or one whose eliminated coefficient vanishes in the new unknowns stop the
  // run.
  void CondlineaireCHRepere(Mat_abstraite& mat, Vecteur& sm, const Tableau<int>& pt, const Vecteur& val,
                            double beta, Vecteur* vec2);
  // mat = T^T mat T, sm = T^T sm (and vec2) for the T whose row pt(1) is V at the
  // positions pt; records nothing. Full storages are updated everywhere; the others only
  // where they hold the entry (symmetric ones: upper triangle only).
  static void Rotation(Mat_abstraite& mat, Vecteur& sm, const Tableau<int>& pt, const Vecteur& V, Vecteur* vec2);
  // Blocks the new unknown of every recorded relation to its beta, last applied first.
  void CondlineaireImpose(Mat_abstraite& mat, Vecteur& sm, Vecteur* vec2);
  // Change of frame, blocking and return to the initial unknowns in one go: the system
  // stays in the initial unknowns and its solution satisfies the relation. Recorded too.
  void CondiLineaireImposeComplet(Mat_abstraite& mat, Vecteur& sm, const Tableau<int>& pt, const Vecteur& val,
                                  double beta, Vecteur* vec2);
  // Brings a solution in the new unknowns back to the initial ones, undoing the
  // relations from the last applied to the first.
  void RepInitiaux(Vecteur& sol) const;

  // ---- read access (valid until the next change of the record)
  const List_io<ImpSM>& SauveSM() const { return sauveSM; }
  const List_io<ImpRaid>& SauveRaid() const { return sauveRaid; }
  const List_io<lineaires>& SauveLineaires() const { return sauveLineaires; }
  // Most recent linear condition goes first.
  void Ajoute_lineaire(const lineaires& l) { sauveLineaires.push_front(l); }

 private:
  List_io<ImpSM> sauveSM;             // in order of imposition
  List_io<ImpSM> libresSM;            // emptied entries of sauveSM, reused by the next impositions
  List_io<ImpRaid> sauveRaid;         // in order of imposition
  List_io<lineaires> sauveLineaires;  // most recent first
};

#endif
