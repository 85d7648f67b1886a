/*
 * Holds the copies, the transfers between dimensions and the text record of one thermal
 * integration point. Assignment and the two t/t+dt exchanges pass their vectors through one helper
 * that resizes the target, while the four dimension changes check gradTB on both sides and then
 * share Transfert. Both text forms share Ecrit and Lit: the reader skips label words without
 * comparing them, so the two must keep the same values in the same order. The flux at t+dt is not
 * in the record, so after a read fluxH still holds its former value until TversTdt or other code
 * sets it.
 */
#include "points/PtIntegThermiInterne.h"

#include <istream>
#include <ostream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Verif.h"

namespace {

// c takes the dimension and components of s, with no message on a change of dimension.
template <class C>
void CopieVecteurThermi(C& c, const C& s)
{
  const int n = s.Dimension();
  if (c.Dimension() != n)
  {
    // An empty source, such as a default-built point, empties c and ends here, since no components
    // are left to copy.
    if (n == 0)
    {
      c.Libere();
      return;
    }
    // The resize comes before the assignment, which then meets two vectors of equal dimension; a c
    // of dimension 0 receiving an s of dimension 3 becomes 3 first.
    c.Change_dim(n);
  }
  c = s;
}

// The first n components of c from s, components n+1 to c's dimension zeroed when
// plusZero.
template <class C>
void TransfertVecteurThermi(C& c, const C& s, int n, bool plusZero)
{
  // Components count from 1, and nothing is checked here: n must not exceed the dimension of c or
  // of s. With n = 2 and c of dimension 3, c(1) and c(2) are copied, then c(3) becomes 0 or keeps
  // its value according to plusZero.
  for (int i = 1; i <= n; ++i) c(i) = s(i);
  if (plusZero)
    for (int i = n + 1; i <= c.Dimension(); ++i) c(i) = 0.;
}

// Reads one label word then the value; nothing more once the stream has failed, so that
// a damaged record leaves the stream failed for the caller to report.
template <class V>
void LitApresLabelThermi(std::istream& ent, V& v)
{
  // The label is one blank-delimited word, whatever its text. A label written with a blank inside
  // would leave its second part to be read as the value.
  std::string label;
  ent >> label;
  if (ent) ent >> v;
}

// Streams precision p for the life of the object, then gives the stream its own back.
class PrecisionThermi
{
 public:
  // precision(p) sets the new precision and returns the old one, so this single call both installs
  // p and saves what the destructor puts back.
  PrecisionThermi(std::ios_base& s, int p) : s_(s), ancienne_(s.precision(p)) {}
  ~PrecisionThermi() { s_.precision(ancienne_); }
  // A copy would restore the precision a second time, at the end of its own life.
  PrecisionThermi(const PrecisionThermi&) = delete;
  PrecisionThermi& operator=(const PrecisionThermi&) = delete;

 private:
  // Held by reference: the stream must outlive this object.
  std::ios_base& s_;
  std::streamsize ancienne_;
};

}  // namespace

PtIntegThermiInterne::PtIntegThermiInterne() = default;

PtIntegThermiInterne::PtIntegThermiInterne(int dim)
{
  // With dim 0 the vectors stay as default-built, which gives the same point as the default
  // constructor.
  if (dim != 0)
  {
    gradTB.Change_dim(dim);
    dgradTB.Change_dim(dim);
    deltaGradTB.Change_dim(dim);
    fluxH.Change_dim(dim);
    fluxH_t.Change_dim(dim);
  }
}

PtIntegThermiInterne::PtIntegThermiInterne(const PtIntegThermiInterne& pt)
  : temperature(pt.temperature), temperature_t(pt.temperature_t), gradTB(pt.gradTB), dgradTB(pt.dgradTB),
    deltaGradTB(pt.deltaGradTB), fluxH(pt.fluxH), fluxH_t(pt.fluxH_t), norme_gradT(pt.norme_gradT),
    norme_dGradT(pt.norme_dGradT), norme_flux(pt.norme_flux), tpsmetrique(pt.tpsmetrique), tpsLoiComp(pt.tpsLoiComp)
{
}

PtIntegThermiInterne& PtIntegThermiInterne::operator=(const PtIntegThermiInterne& pt)
{
  if (this == &pt) return *this;
  temperature = pt.temperature;
  temperature_t = pt.temperature_t;
  // The helper lets the target take the source's dimension, so a default-built point can receive
  // one of dimension 3 and then has five vectors of dimension 3.
  CopieVecteurThermi(gradTB, pt.gradTB);
  CopieVecteurThermi(dgradTB, pt.dgradTB);
  CopieVecteurThermi(deltaGradTB, pt.deltaGradTB);
  CopieVecteurThermi(fluxH, pt.fluxH);
  CopieVecteurThermi(fluxH_t, pt.fluxH_t);
  norme_gradT = pt.norme_gradT;
  norme_dGradT = pt.norme_dGradT;
  norme_flux = pt.norme_flux;
  tpsmetrique = pt.tpsmetrique;
  tpsLoiComp = pt.tpsLoiComp;
  return *this;
}

void PtIntegThermiInterne::TdtversT()
{
  // The values at t+dt stay in place, so a second call changes nothing. Called straight after a
  // read, it would overwrite the flux just read with the older fluxH.
  CopieVecteurThermi(fluxH_t, fluxH);
  temperature_t = temperature;
}

void PtIntegThermiInterne::TversTdt()
{
  CopieVecteurThermi(fluxH, fluxH_t);
  temperature = temperature_t;
}

// ------------------------------------------------------------------ other dimensions

void PtIntegThermiInterne::Transfert(const PtIntegThermiInterne& src, int n, bool plusZero)
{
  // The callers guarantee that both points have at least n components; the fields at t and at t+dt
  // are transferred alike.
  TransfertVecteurThermi(gradTB, src.gradTB, n, plusZero);
  TransfertVecteurThermi(dgradTB, src.dgradTB, n, plusZero);
  TransfertVecteurThermi(deltaGradTB, src.deltaGradTB, n, plusZero);
  TransfertVecteurThermi(fluxH, src.fluxH, n, plusZero);
  TransfertVecteurThermi(fluxH_t, src.fluxH_t, n, plusZero);
  // The norms are taken over, not recomputed from the components kept: after a 3D to 2D transfer,
  // norme_gradT is still the value held by the 3D source.
  temperature = src.temperature;
  temperature_t = src.temperature_t;
  norme_gradT = src.norme_gradT;
  norme_dGradT = src.norme_dGradT;
  norme_flux = src.norme_flux;
  tpsmetrique = src.tpsmetrique;
  tpsLoiComp = src.tpsLoiComp;
}

void PtIntegThermiInterne::Affectation_2D_a_3D(const PtIntegThermiInterne& src, bool plusZero)
{
  // Testing gradTB alone is enough as long as the five vectors of a point share one dimension; a
  // change to one vector only would escape this check.
  KV_VERIF(gradTB.Dimension() == 3, "\n *** erreur la dimension de this->gradTB (" << gradTB.Dimension()
                                        << ") est different de 3" << "\n PtIntegThermiInterne::Affectation_2D_a_3D(..");
  KV_VERIF(src.gradTB.Dimension() == 2, "\n *** erreur la dimension de ptintmec.gradTB (" << src.gradTB.Dimension()
                                            << ") est different de 2"
                                            << "\n PtIntegThermiInterne::Affectation_2D_a_3D(..");
  // Components 1 and 2 come from src; component 3 is the one plusZero governs.
  Transfert(src, 2, plusZero);
}

void PtIntegThermiInterne::Affectation_3D_a_2D(const PtIntegThermiInterne& src)
{
  KV_VERIF(gradTB.Dimension() == 2, "\n *** erreur la dimension de this.gradTB (" << gradTB.Dimension()
                                        << ") est different de 2" << "\n PtIntegThermiInterne::Affectation_3D_a_2D(..");
  KV_VERIF(src.gradTB.Dimension() == 3, "\n *** erreur la dimension de ptintmec.gradTB (" << src.gradTB.Dimension()
                                            << ") est different de 3"
                                            << "\n PtIntegThermiInterne::Affectation_3D_a_2D(..");
  // The two components copied fill this point and the third of src is dropped. Nothing lies beyond
  // n here, so the flag has no effect.
  Transfert(src, 2, false);
}

void PtIntegThermiInterne::Affectation_1D_a_3D(const PtIntegThermiInterne& src, bool plusZero)
{
  KV_VERIF(gradTB.Dimension() == 3, "\n *** erreur la dimension de this.gradTB (" << gradTB.Dimension()
                                        << ") est different de 3" << "\n PtIntegThermiInterne::Affectation_1D_a_3D(..");
  KV_VERIF(src.gradTB.Dimension() == 1, "\n *** erreur la dimension de ptintmec.gradTB (" << src.gradTB.Dimension()
                                            << ") est different de 1"
                                            << "\n PtIntegThermiInterne::Affectation_1D_a_3D(..");
  // Here plusZero governs two components, 2 and 3.
  Transfert(src, 1, plusZero);
}

void PtIntegThermiInterne::Affectation_3D_a_1D(const PtIntegThermiInterne& src)
{
  KV_VERIF(gradTB.Dimension() == 1, "\n *** erreur la dimension de this.gradTB (" << gradTB.Dimension()
                                        << ") est different de 1" << "\n PtIntegThermiInterne::Affectation_3D_a_1D(..");
  KV_VERIF(src.gradTB.Dimension() == 3, "\n *** erreur la dimension de ptintmec.gradTB (" << src.gradTB.Dimension()
                                            << ") est different de 3"
                                            << "\n PtIntegThermiInterne::Affectation_3D_a_1D(..");
  Transfert(src, 1, false);
}

// ------------------------------------------------------------------ text forms

void PtIntegThermiInterne::Ecrit(std::ostream& sort, const char* label_flux, const char* label_norme_flux) const
{
  // The object restores the stream's precision on leaving the method, even by an exception.
  PrecisionThermi precision(sort, ParaGlob::NbdigdoCA());
  // Each value follows exactly one label word and a blank, the layout Lit relies on. A value
  // added, removed or moved here needs the same change in Lit.
  sort << "\n temperature= " << temperature << " temperature_t= " << temperature_t;
  sort << "\n gradTB= " << gradTB << " dgradTB= " << dgradTB << " deltaGradTB= " << deltaGradTB;
  // the flux at t: the flux at t+dt is left out of the record
  sort << label_flux << fluxH_t;
  // The first label has no equals sign, which makes no difference to the reader: it is still one
  // word.
  sort << "\n norme_gradT " << norme_gradT << " norme_dGradT= " << norme_dGradT << label_norme_flux << norme_flux;
  sort << "\n tpsmetrique= " << tpsmetrique << " tpsLoiComp= " << tpsLoiComp;
}

void PtIntegThermiInterne::Lit(std::istream& ent)
{
  // Fields are filled one by one, directly in the point. If the stream fails midway, those already
  // read keep their new values and those after the failure keep their old ones, so the point is
  // then a mixture.
  LitApresLabelThermi(ent, temperature);
  LitApresLabelThermi(ent, temperature_t);
  LitApresLabelThermi(ent, gradTB);
  LitApresLabelThermi(ent, dgradTB);
  LitApresLabelThermi(ent, deltaGradTB);
  // Accepts the flux under either label, "fluxDH=" or "fluxH=", because the word is skipped
  // unread.
  LitApresLabelThermi(ent, fluxH_t);
  LitApresLabelThermi(ent, norme_gradT);
  LitApresLabelThermi(ent, norme_dGradT);
  LitApresLabelThermi(ent, norme_flux);
  LitApresLabelThermi(ent, tpsmetrique);
  LitApresLabelThermi(ent, tpsLoiComp);
}

void PtIntegThermiInterne::Ecriture_base_info(std::ostream& sort, int) const
{
  // Only the flux and flux-norm labels differ from those of operator<<; there is no leading class
  // word either, so operator>> cannot read this record.
  Ecrit(sort, "\n fluxDH= ", " norme_fluxD= ");
}

void PtIntegThermiInterne::Lecture_base_info(std::istream& ent, int) { Lit(ent); }

std::ostream& operator<<(std::ostream& sort, const PtIntegThermiInterne& pt)
{
  sort << "PtIntegThermiInterne ";
  pt.Ecrit(sort, "\n fluxH= ", " norme_flux= ");
  return sort;
}

std::istream& operator>>(std::istream& ent, PtIntegThermiInterne& pt)
{
  std::string mot;
  // If no word can be read, mot does not match and the check below stops the run, unlike a failure
  // later in the record.
  ent >> mot;
  KV_VERIF(mot == "PtIntegThermiInterne", "\nErreur, en lecture d'une instance  PtIntegThermiInterne "
                                              << " on attendait PtIntegThermiInterne et on a lue: " << mot
                                              << "istream & operator >> (istream & entree, PtIntegThermiInterne & pti)\n");
  // A failure from here on is not reported: it stays in the state of the stream returned.
  pt.Lit(ent);
  return ent;
}
