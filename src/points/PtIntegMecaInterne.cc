/*
 * Implements the life cycle of an integration point: late creation of its tensors, copying, commit
 * and roll back, transfer between tensor dimensions, and text input and output. The five tensors
 * are created together, so a test on epsBB stands for the whole group. In 3D the equivalent
 * stresses are deferred: Sig_equi_depuis stores components in mixte, and Forme_sig_equi later
 * turns them into Mises and Tresca values when they are read or written. Code that uses sig_equi
 * or sig_equi_t directly must therefore settle or carry along the matching pending record. The
 * readers skip labels without comparing them, so writers and readers must keep exactly the same
 * field order.
 */
#include "points/PtIntegMecaInterne.h"

#include <cmath>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <memory>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "tensors/ordre2/ContraintesEquivalentes.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurHB.h"
#include "tensors/ordre2/TenseurOutils.h"

// ------------------------------------------------------------------ copy policies

TenseurBB* CopieTenseurBB::Nouveau(const TenseurBB& s) { return NevezTenseurBB(s); }
bool CopieTenseurBB::Dans(TenseurBB& c, const TenseurBB& s)
{
  // Dimension() serves as the class code here and can be negative, so it is compared with its
  // sign. Returning false leaves c untouched and tells the holder to duplicate the source instead.
  if (c.Dimension() != s.Dimension()) return false;
  c = s;
  return true;
}
TenseurHH* CopieTenseurHH::Nouveau(const TenseurHH& s) { return NevezTenseurHH(s); }
bool CopieTenseurHH::Dans(TenseurHH& c, const TenseurHH& s)
{
  if (c.Dimension() != s.Dimension()) return false;
  c = s;
  return true;
}

namespace {

// Equivalent arrays of a fresh point.
constexpr int kNbDefEqui = 4;
// Index 1 is Mises and index 2 is Tresca. The text forms name or loop over these entries one by
// one, as they do for the four strains, so a change of either count also changes the record
// layout.
constexpr int kNbSigEqui = 2;

// Eigenvalues of a mixed tensor of dimension d into l, in decreasing order; their count
// is returned, cas receives -1 when they could not be computed correctly. Allocates
// nothing.
int Valeurs_propres(const TenseurHB& a, int d, double l[3], int& cas)
{
  // Starts as "computed correctly"; only the branches below change it. The zeros in l cover the
  // entries that dimensions 1 and 2 do not fill.
  cas = 1;
  l[0] = l[1] = l[2] = 0.;
  switch (d)
  {
    case 1:
      l[0] = a(1, 1);
      return 1;
    case 2:
    {
      const double demi_trace = 0.5 * (a(1, 1) + a(2, 2));
      const double demi_ecart = 0.5 * (a(1, 1) - a(2, 2));
      // The roots are mean ± sqrt(disc), with disc equal to mean² minus the determinant, written
      // so that the diagonal terms are not squared and then cancelled. a(1,2) and a(2,1) are both
      // read because a mixed tensor need not be symmetric. For rows (3 1) and (1 3) the mean is 3,
      // disc is 1, and l becomes 4 then 2.
      double disc = demi_ecart * demi_ecart + a(1, 2) * a(2, 1);
      if (disc < 0.)
      {
        // With rows (1 1) and (-1 1), disc is -1: the result is 1 and 1 with cas at -1. Setting
        // disc to zero keeps the square root from giving NaN.
        cas = -1;  // no real root: the mean is kept for both
        disc = 0.;
      }
      const double r = std::sqrt(disc);
      l[0] = demi_trace + r;
      l[1] = demi_trace - r;
      return 2;
    }
    case 3:
    {
      const double T = a.Trace();
      // A spherical tensor has three equal eigenvalues, so a third of the trace gives them
      // directly and the general solver is skipped.
      if (TenseurOutils::Spherique3(T, a.II()))
      {
        cas = 0;
        l[0] = l[1] = l[2] = T / 3.;
      }
      else
        TenseurOutils::ValeursPropres3(a.t, T, cas, l);
      return 3;
    }
    default:
      // An unexpected dimension is returned as is, with zero eigenvalues; Equivalentes stops the
      // run on it.
      return d;
  }
}

// Mises and Tresca equivalents of the mixed stress a of dimension d into sig, s33 being
// the stress across the plane of a plane tensor.
void Equivalentes(const TenseurHB& a, int d, Tableau<double>& sig_equi, double s33 = 0.)
{
  // Inaccurate eigenvalues only produce a message and the equivalents are still formed from them,
  // whereas a count outside 1 to 3 stops the run before l is used.
  double l[3];
  int cas = 0;
  const int nb = Valeurs_propres(a, d, l, cas);
  if (cas == -1)
    std::cout << "\n *** erreur dans le calcul des valeurs propres de sigma "
              << " pb eventuel si on doit ensuite les utiliser (dans une fonction nD par exemple) "
              << " on continue neanmoins ..."
              << "\n Loi_comp_abstraite::CalculInvariants_contraintes(...";
  if (nb < 1 || nb > 3)
    KV_ARRET("\n erreur de dimension, ne doit pas arriver ?? "
             << "\n Loi_comp_abstraite::CalculInvariants_contraintes(...");
  // Only nb entries of l are meaningful; s33 supplies the stress that a plane tensor does not
  // hold.
  const ContraintesEquivalentes c = Contraintes_equivalentes(l, nb, s33);
  sig_equi(1) = c.mises;
  sig_equi(2) = c.tresca;
}


// Streams precision p for the life of the object, then gives the stream its own back.
class PrecisionLocale
{
 public:
  // precision(p) sets the new value and returns the previous one, so a single call both saves and
  // changes it.
  PrecisionLocale(std::ios_base& s, int p) : s_(s), ancienne_(s.precision(p)) {}
  ~PrecisionLocale() { s_.precision(ancienne_); }
  // Copying is forbidden because each copy would restore the precision at its own end of life,
  // possibly while another still needs it.
  PrecisionLocale(const PrecisionLocale&) = delete;
  PrecisionLocale& operator=(const PrecisionLocale&) = delete;

 private:
  std::ios_base& s_;
  std::streamsize ancienne_;
};

// A tensor's text, or "aucun" for a point without tensors (display only: such a point
// cannot be read back).
template <class T, class C>
void EcritTenseur(std::ostream& sort, const PtrCopie<T, C>& t)
{
  // Tests the pointer since a placeholder stays without tensors even after Tenseurs() has been
  // called.
  if (t)
    t->Ecriture(sort);
  else
    sort << "aucun ";
}

// An optional invariant vector: "0", or "1 " followed by the vector.
void EcritInvariant(std::ostream& sort, const PtrCopie<Vecteur>& v)
{
  if (v)
    sort << "1 " << *v;
  else
    sort << "0";
}

// Reads the flag of an invariant vector and the vector when the flag is 1 (created when
// absent); 0 deletes the vector. The vector read must have `taille` components.
void LitInvariant(std::istream& ent, PtrCopie<Vecteur>& v, int taille, const char* nom)
{
  // The flag decides whether a vector follows in the stream, so a wrong flag would shift every
  // later field. Testing ent as well catches a failed extraction, which could otherwise leave a 0
  // and pass for "absent".
  int present = 0;
  ent >> present;
  KV_VERIF(ent && (present == 0 || present == 1),
           "\n *** erreur en lecture des invariants " << nom << " d'un point d'integration: on attendait 0 ou 1"
                                                       << "\n PtIntegMecaInterne::Lecture(..");
  if (present == 0) {
    v.Libere();
    return;
  }
  // Cree keeps an existing vector, so references to it survive a read. The size is only known
  // after Lecture, hence the check comes after the old contents have been replaced.
  Vecteur& w = v.Cree();
  w.Lecture(ent);
  KV_VERIF(w.Taille() == taille, "\n *** erreur en lecture des invariants "
                                     << nom << " d'un point d'integration: taille lue " << w.Taille()
                                     << " au lieu de " << taille << "\n PtIntegMecaInterne::Lecture(..");
}

// Reads a label word (not compared) then a number.
template <class T>
void LitApresMot(std::istream& ent, T& x)
{
  // Extraction stops at blanks, so each label must be written as one word followed by a blank:
  // "def_equi= 0.5" puts "def_equi=" in mot and 0.5 in x. A label with an inner space would break
  // the reading.
  std::string mot;
  ent >> mot >> x;
}

// Reads a label word then a tensor in place.
template <class T, class C>
void LitTenseur(std::istream& ent, PtrCopie<T, C>& t)
{
  // Dereferences t without a test: callers first make sure that the tensors exist.
  std::string mot;
  ent >> mot;
  t->Lecture(ent);
}

}  // namespace

// ------------------------------------------------------------------ construction

PtIntegMecaInterne::PtIntegMecaInterne()
    : module_compressibilite(-1.),
      module_cisaillement(-1.),
      volume_pti(-1.),
      def_equi_t(kNbDefEqui),
      def_equi(kNbDefEqui),
      m_tdt(ParaGlob::Dimension()),
      sig_equi(kNbSigEqui),
      sig_equi_t(kNbSigEqui),
      m_0(ParaGlob::Dimension()),
      m_t(ParaGlob::Dimension()),
      nb_mail(0),
      nb_ele(0),
      nb_pti(0)
{
}

// Delegates first, so that all fields have their placeholder values before the dimension is
// checked and stored.
PtIntegMecaInterne::PtIntegMecaInterne(int dim) : PtIntegMecaInterne()
{
  KV_VERIF(dim >= 1 && dim <= 3, "\n *** erreur: cas non prevu: dimtens= "
                                     << dim << "\n PtIntegMecaInterne::PtIntegMecaInterne(int dimtens)");
  dimtens = dim;  // the zero tensors are created when first needed
}

// Can be const because the tensor holders are mutable: creating zeros does not change the
// observable state of the point. The five are always created as a group, since Tenseurs() and the
// transfers look at epsBB alone.
void PtIntegMecaInterne::CreeTenseurs(const char* acces) const
{
  // TenseurAbsent never returns, so no tensor is requested with dimension 0.
  if (dimtens <= 0) TenseurAbsent(acces);
  epsBB.Reset(NevezTenseurBB(dimtens, 0.));
  depsBB.Reset(NevezTenseurBB(dimtens, 0.));
  deltaEpsBB.Reset(NevezTenseurBB(dimtens, 0.));
  sigHH.Reset(NevezTenseurHH(dimtens, 0.));
  sigHH_t.Reset(NevezTenseurHH(dimtens, 0.));
}

// Memberwise copy relies on PtrCopie to duplicate the owned objects. A source whose tensors are
// not created yet gives a copy in the same state, with dimtens carrying what is needed to create
// them later.
PtIntegMecaInterne::PtIntegMecaInterne(const PtIntegMecaInterne& pt) = default;

// Handles the tensors first, in one of two ways, then copies the plain fields. The target takes
// the source's dimension, which can differ from its own.
PtIntegMecaInterne& PtIntegMecaInterne::operator=(const PtIntegMecaInterne& pt)
{
  if (this == &pt) return *this;
  // A source without tensors but with a dimension stands for zeros. If this point already holds
  // tensors of dimension 3 and the source is an untouched 3D point, they are zeroed in place; if
  // the source is an untouched 2D point, they are released and 2D zeros appear at the next access.
  if (!pt.epsBB && pt.dimtens > 0 && epsBB && epsBB->Dimension() == pt.dimtens) {
    // The source's tensors are zero and not created yet: this point's tensors, of the
    // same kind, are zeroed in place (pointers to them stay valid).
    epsBB->Inita(0.);
    depsBB->Inita(0.);
    deltaEpsBB->Inita(0.);
    sigHH->Inita(0.);
    sigHH_t->Inita(0.);
  } else {
    // PtrCopie copies into the held object, duplicates, or deletes, as the source says
    // (a source whose tensors are still to be created leaves this point in that state).
    epsBB = pt.epsBB;
    depsBB = pt.depsBB;
    deltaEpsBB = pt.deltaEpsBB;
    sigHH = pt.sigHH;
    sigHH_t = pt.sigHH_t;
  }
  // Must follow the source even when no tensor was copied, because CreeTenseurs uses it for the
  // later creation.
  dimtens = pt.dimtens;
  def_equi_t = pt.def_equi_t;
  def_equi = pt.def_equi;
  sig_equi_t = pt.sig_equi_t;
  sig_equi = pt.sig_equi;
  // The pending records travel with the arrays: while a_former is true the array still holds older
  // values, and the copy needs the stored components to form its own.
  mixte_t = pt.mixte_t;
  mixte = pt.mixte;
  module_compressibilite = pt.module_compressibilite;
  module_cisaillement = pt.module_cisaillement;
  volume_pti = pt.volume_pti;
  module_compressibilite_t = pt.module_compressibilite_t;
  module_cisaillement_t = pt.module_cisaillement_t;
  volume_pti_t = pt.volume_pti_t;
  deps33 = pt.deps33;
  epsInvar = pt.epsInvar;
  depsInvar = pt.depsInvar;
  sigInvar = pt.sigInvar;
  m_0 = pt.m_0;
  m_t = pt.m_t;
  m_tdt = pt.m_tdt;
  nb_mail = pt.nb_mail;
  nb_ele = pt.nb_ele;
  nb_pti = pt.nb_pti;
  tpsMetrique = pt.tpsMetrique;
  tps_cpu_loi_comp = pt.tps_cpu_loi_comp;
  return *this;
}

PtIntegMecaInterne::~PtIntegMecaInterne() = default;

// Declared noreturn, which lets the inline accessors dereference right after their test.
void PtIntegMecaInterne::TenseurAbsent(const char* acces)
{
  KV_ARRET("\n *** erreur: le point d'integration n'a pas de tenseurs (point construit sans dimension)"
           << "\n PtIntegMecaInterne::" << acces << "()");
}

void PtIntegMecaInterne::InvariantAbsent(const char* acces)
{
  KV_ARRET("\n *** erreur: les invariants demandes n'existent pas pour ce point d'integration"
           << "\n PtIntegMecaInterne::" << acces << "()");
}

// ------------------------------------------------------------------ invariants

int PtIntegMecaInterne::TailleInvariants(const char* fonction) const
{
  // Asking for a size creates the tensors when they are due, so switching on an invariant also
  // allocates all five. Only a placeholder reaches the check with no strain tensor.
  Tenseurs();
  KV_VERIF(epsBB, "\n *** erreur: pas de tenseur de deformation, les invariants ne peuvent etre dimensionnes"
                      << "\n PtIntegMecaInterne::" << fonction << "(..");
  const int d = epsBB->Dimension();
  // The sign belongs to the class code, not to the number of invariants: -3 and 3 both give a
  // vector of 3.
  return d < 0 ? -d : d;
}

// TailleInvariants is called only when a vector has to be created. Switching off therefore works
// on a placeholder too, while switching on stops the run there.
void PtIntegMecaInterne::Change_statut_Invariants_deformation(bool actif)
{
  if (!actif)
    epsInvar.Libere();
  else if (!epsInvar)
    epsInvar.Reset(new Vecteur(TailleInvariants("Change_statut_Invariants_deformation")));
}

void PtIntegMecaInterne::Change_statut_Invariants_vitesseDeformation(bool actif)
{
  if (!actif)
    depsInvar.Libere();
  else if (!depsInvar)
    depsInvar.Reset(new Vecteur(TailleInvariants("Change_statut_Invariants_vitesseDeformation")));
}

// Concerns the invariant vector only; the Mises and Tresca values have their own storage and do
// not depend on this switch.
void PtIntegMecaInterne::Change_statut_Invariants_contrainte(bool actif)
{
  if (!actif)
    sigInvar.Libere();
  else if (!sigInvar)
    sigInvar.Reset(new Vecteur(TailleInvariants("Change_statut_Invariants_contrainte")));
}

// ------------------------------------------------------------------ equivalent stresses

void PtIntegMecaInterne::Sig_equi_depuis(const TenseurHB& sigHB, double s33)
{
  // The 3D case costs a copy of nine numbers here, and a later call before any read simply
  // replaces them, so eigenvalues are never computed for stresses nobody looks at.
  const int d = sigHB.Dimension();
  if (d == 3)
  {
    for (int k = 0; k < 9; ++k) mixte.v[k] = sigHB.t[k];
    mixte.a_former = true;
    // Marks v as a ready mixed tensor. Left true from an earlier stress and metric pair, it would
    // make Forme_sig_equi read these nine numbers as two symmetric tensors.
    mixte.produit = false;
    return;
  }
  // Drops a 3D stress still pending from an earlier call; otherwise the next read would form it
  // and overwrite the values computed here.
  mixte.a_former = false;
  Equivalentes(sigHB, d, sig_equi, s33);
}

// Both tensors must be 3D with symmetric storage, because six components are copied from each
// whatever their dimension.
void PtIntegMecaInterne::Sig_equi_depuis(const TenseurHH& sigHH, const TenseurBB& gijBB)
{
  Sig_equi_depuis_sym3(sigHH.t, gijBB.t);
}

// Settles one pending record: expands and multiplies the stress and metric if needed, loads the
// nine mixed components into a tensor, then computes the equivalents. Being static and given both
// the record and its array, it serves t and t+dt alike; callers test a_former first.
void PtIntegMecaInterne::Forme_sig_equi(MixteDiffere& m, Tableau<double>& sig)
{
  if (m.produit)
  {
    double s[9], g[9];
    // v holds the stress at 0 to 5 and the metric at 6 to 11, while the product fills 0 to 8 and
    // so overlaps both.
    TenseurOutils::LireSym(3, m.v, s);
    TenseurOutils::LireSym(3, m.v + 6, g);
    TenseurOutils::Produit(3, s, g, m.v);  // s and g read out first: v takes the product
    // v now holds mixed components, so the record must no longer be taken for a pair to multiply.
    m.produit = false;
  }
  // a recycled tensor: no allocation once warm
  std::unique_ptr<TenseurHB> a(NevezTenseurHB(3));
  for (int k = 0; k < 9; ++k) a->t[k] = m.v[k];
  // Clearing the flag makes later reads return the stored array without repeating the eigenvalue
  // computation.
  m.a_former = false;
  Equivalentes(*a, 3, sig);
}

// Needed before any code reads the two arrays directly, as the writers do, instead of going
// through the accessors. It is const because the records and arrays are mutable.
void PtIntegMecaInterne::Sig_equi_formes() const
{
  if (mixte_t.a_former) Forme_sig_equi(mixte_t, sig_equi_t);
  if (mixte.a_former) Forme_sig_equi(mixte, sig_equi);
}

// ------------------------------------------------------------------ t <-> t+dt

void PtIntegMecaInterne::TdtversT()
{
  // When the tensors are not created yet, both stresses stand for zero and there is nothing to
  // copy.
  if (sigHH && sigHH_t) *sigHH_t = *sigHH;
  def_equi_t = def_equi;
  sig_equi_t = sig_equi;
  // A pending stress is committed unformed, with its flag, so the commit triggers no eigenvalue
  // computation. Each side then forms its own array if it is read; copying sig_equi alone would
  // commit outdated values.
  mixte_t = mixte;
  module_compressibilite_t = module_compressibilite;
  module_cisaillement_t = module_cisaillement;
  volume_pti_t = volume_pti;
  // the position in place when the dimensions agree (the usual case)
  const int dim = m_tdt.Dimension();
  if (m_t.Dimension() == dim)
  {
    double* x = m_t.Pointeur_coor();
    const double* x_tdt = m_tdt.Pointeur_coor();
    for (int k = 0; k < dim; ++k) x[k] = x_tdt[k];
  }
  else
    m_t = m_tdt;
}

// Restores only what has a value at t. The strains, strain rate, deps33 and invariant vectors keep
// their current contents until they are computed again.
void PtIntegMecaInterne::TversTdt()
{
  if (sigHH && sigHH_t) *sigHH = *sigHH_t;
  def_equi = def_equi_t;
  sig_equi = sig_equi_t;
  // Also replaces a pending record of the abandoned step, which would otherwise overwrite the
  // restored sig_equi at the next read.
  mixte = mixte_t;
  module_compressibilite = module_compressibilite_t;
  module_cisaillement = module_cisaillement_t;
  volume_pti = volume_pti_t;
  m_tdt = m_t;
}

// ------------------------------------------------------------------ other dimensions

void PtIntegMecaInterne::VerifTransfert(const PtIntegMecaInterne& pt, int dim_this, int dim_pt,
                                        const char* fonction) const
{
  // Both points get their due tensors first, so an absent epsBB below can only mean a placeholder.
  pt.Tenseurs();
  Tenseurs();
  KV_VERIF(pt.epsBB, "\n *** erreur les tenseurs de l'argument ne sont pas affecte: par exemple ptintmec.epsBB == NULL "
                         << fonction);
  KV_VERIF(epsBB, "\n *** erreur les tenseurs de this ne sont pas affecte: par exemple epsBB == NULL " << fonction);
  // The comparison is exact, sign included: a tensor of code -3 is not accepted where 3 is
  // expected.
  KV_VERIF(epsBB->Dimension() == dim_this, "\n *** erreur l'ordre de this (" << epsBB->Dimension()
                                                                               << ") est different de " << dim_this
                                                                               << fonction);
  KV_VERIF(pt.epsBB->Dimension() == dim_pt, "\n *** erreur l'ordre de ptintmec.epsBB ("
                                                << pt.epsBB->Dimension() << ") est different de " << dim_pt
                                                << fonction);
}

// Leaves out dimtens, since this point keeps its own dimension, and the invariants, whose sizes
// differ and which the callers transfer. VerifTransfert must come first because the tensors are
// dereferenced without a test.
void PtIntegMecaInterne::TransfertCommun(const PtIntegMecaInterne& pt, bool plusZero)
{
  // Both points hold their five tensors (checked on the strain, kept together).
  epsBB->Affectation_trans_dimension(*pt.epsBB, plusZero);
  depsBB->Affectation_trans_dimension(*pt.depsBB, plusZero);
  deltaEpsBB->Affectation_trans_dimension(*pt.deltaEpsBB, plusZero);
  sigHH->Affectation_trans_dimension(*pt.sigHH, plusZero);
  sigHH_t->Affectation_trans_dimension(*pt.sigHH_t, plusZero);
  def_equi_t = pt.def_equi_t;
  def_equi = pt.def_equi;
  sig_equi_t = pt.sig_equi_t;
  sig_equi = pt.sig_equi;
  // The equivalents are taken over, not recomputed for the new dimension. A pending 3D stress
  // remains usable in a 1D or 2D point because Forme_sig_equi works in dimension 3 whatever
  // dimtens is.
  mixte_t = pt.mixte_t;
  mixte = pt.mixte;
  module_compressibilite = pt.module_compressibilite;
  module_cisaillement = pt.module_cisaillement;
  volume_pti = pt.volume_pti;
  module_compressibilite_t = pt.module_compressibilite_t;
  module_cisaillement_t = pt.module_cisaillement_t;
  volume_pti_t = pt.volume_pti_t;
  deps33 = pt.deps33;
  m_0 = pt.m_0;
  m_t = pt.m_t;
  m_tdt = pt.m_tdt;
  nb_mail = pt.nb_mail;
  nb_ele = pt.nb_ele;
  nb_pti = pt.nb_pti;
  tpsMetrique = pt.tpsMetrique;
  tps_cpu_loi_comp = pt.tps_cpu_loi_comp;
}

namespace {

// Invariants into a 3-component vector from one of n (1 or 2) components: the existing
// vector keeps its further components unless plusZero; a missing one is created zero.
void InvariantsVers3D(PtrCopie<Vecteur>& v, const PtrCopie<Vecteur>& source, int n, bool plusZero)
{
  // Presence acts as the switch, so an invariant absent from the source is switched off here as
  // well.
  if (!source) {
    v.Libere();
    return;
  }
  // With n = 2, a target (5, 6, 7) and a source (1, 2), the result is (1, 2, 7), or (1, 2, 0) when
  // plusZero is true. A vector of another size is replaced.
  if (v && v->Taille() == 3) {
    if (plusZero)
      for (int i = n + 1; i <= 3; ++i) (*v)(i) = 0.;
  } else {
    v.Reset(new Vecteur(3));
  }
  for (int i = 1; i <= n; ++i) (*v)(i) = (*source)(i);
}

// Invariants into an n-component vector (n = 1 or 2) from one of 3 components.
void InvariantsDepuis3D(PtrCopie<Vecteur>& v, const PtrCopie<Vecteur>& source, int n)
{
  if (!source) {
    v.Libere();
    return;
  }
  // Reuses a vector of the right size, so references to it stay valid. Components beyond n are
  // dropped: (1, 2, 7) gives (1, 2) for n = 2.
  if (!v || v->Taille() != n) v.Reset(new Vecteur(n));
  for (int i = 1; i <= n; ++i) (*v)(i) = (*source)(i);
}

}  // namespace

// The check comes before any assignment, so a mismatch stops the run with this point's values
// still unmodified. The other three transfers follow the same order.
void PtIntegMecaInterne::Affectation_2D_a_3D(const PtIntegMecaInterne& pt, bool plusZero)
{
  VerifTransfert(pt, 3, 2, "\n PtIntegMecaInterne::Affectation_2D_a_3D(..");
  TransfertCommun(pt, plusZero);
  InvariantsVers3D(epsInvar, pt.epsInvar, 2, plusZero);
  InvariantsVers3D(depsInvar, pt.depsInvar, 2, plusZero);
  InvariantsVers3D(sigInvar, pt.sigInvar, 2, plusZero);
}

void PtIntegMecaInterne::Affectation_3D_a_2D(const PtIntegMecaInterne& pt)
{
  VerifTransfert(pt, 2, 3, "\n PtIntegMecaInterne::Affectation_3D_a_2D(..");
  // plusZero is false because the smaller target has no component that the 3D source lacks.
  TransfertCommun(pt, false);
  InvariantsDepuis3D(epsInvar, pt.epsInvar, 2);
  InvariantsDepuis3D(depsInvar, pt.depsInvar, 2);
  InvariantsDepuis3D(sigInvar, pt.sigInvar, 2);
}

void PtIntegMecaInterne::Affectation_1D_a_3D(const PtIntegMecaInterne& pt, bool plusZero)
{
  VerifTransfert(pt, 3, 1, "\n PtIntegMecaInterne::Affectation_1D_a_3D(..");
  TransfertCommun(pt, plusZero);
  InvariantsVers3D(epsInvar, pt.epsInvar, 1, plusZero);
  InvariantsVers3D(depsInvar, pt.depsInvar, 1, plusZero);
  InvariantsVers3D(sigInvar, pt.sigInvar, 1, plusZero);
}

// Keeps just the first component of each invariant vector; the size becomes 1 even if a longer
// vector was present.
void PtIntegMecaInterne::Affectation_3D_a_1D(const PtIntegMecaInterne& pt)
{
  VerifTransfert(pt, 1, 3, "\n PtIntegMecaInterne::Affectation_3D_a_1D(..");
  TransfertCommun(pt, false);
  InvariantsDepuis3D(epsInvar, pt.epsInvar, 1);
  InvariantsDepuis3D(depsInvar, pt.depsInvar, 1);
  InvariantsDepuis3D(sigInvar, pt.sigInvar, 1);
}

// ------------------------------------------------------------------ restart record

void PtIntegMecaInterne::Ecriture_base_info(std::ostream& sort, int) const
{
  // Although const, this creates due tensors, so that an untouched point is written with real
  // zeros that the reader can take in, not with "aucun". The pending equivalents are formed next
  // because the arrays are written directly below.
  Tenseurs();
  Sig_equi_formes();
  PrecisionLocale precision(sort, ParaGlob::NbdigdoCA());
  sort << "\n epsBB= ";
  EcritTenseur(sort, epsBB);
  sort << "\n depsBB= ";
  EcritTenseur(sort, depsBB);
  sort << "\n deltaEpsBB= ";
  EcritTenseur(sort, deltaEpsBB);
  // the committed stress
  sort << "\n sigHH= ";
  EcritTenseur(sort, sigHH_t);
  // Set again after the tensors, so the numbers that follow do not depend on the precision their
  // Ecriture leaves on the stream.
  sort.precision(ParaGlob::NbdigdoCA());
  sort << "\n def_equi= " << def_equi(1) << " def_duale_mises= " << def_equi(2)
       << " def_duale_mises_max= " << def_equi(3) << " delta_def_equi= " << def_equi(4);
  sort << "\n sig_Mises= " << sig_equi(1) << " sig_Tresca= " << sig_equi(2);
  sort << "\n mod_compress= " << module_compressibilite << " mod_cisaill= " << module_cisaillement
       << " volume_pti= " << volume_pti;
  sort << "\n epsInvar= ";
  EcritInvariant(sort, epsInvar);
  sort << "\n depsInvar= ";
  EcritInvariant(sort, depsInvar);
  sort << "\n sigInvar= ";
  EcritInvariant(sort, sigInvar);
  sort << "\n M_tdt= " << m_tdt << " ,Mail " << nb_mail << " ,ele " << nb_ele << " ,pti " << nb_pti;
  sort << "\n tpsmetrique= " << tpsMetrique << " tpsLoiComp= " << tps_cpu_loi_comp;
}

// Reads the fields in the order of Ecriture_base_info. The record has one value for each quantity,
// which is why the values at t are filled by copies; m_0 keeps what the point already had.
void PtIntegMecaInterne::Lecture_base_info(std::istream& ent, int)
{
  Tenseurs();
  KV_VERIF(epsBB, "\n *** erreur en lecture: le point d'integration n'a pas de tenseurs dans lesquels lire"
                      << "\n PtIntegMecaInterne::Lecture_base_info(..");
  LitTenseur(ent, epsBB);
  LitTenseur(ent, depsBB);
  LitTenseur(ent, deltaEpsBB);
  LitTenseur(ent, sigHH);
  *sigHH_t = *sigHH;
  LitApresMot(ent, def_equi(1));
  LitApresMot(ent, def_equi(2));
  LitApresMot(ent, def_equi(3));
  LitApresMot(ent, def_equi(4));
  def_equi_t = def_equi;
  LitApresMot(ent, sig_equi(1));
  LitApresMot(ent, sig_equi(2));
  sig_equi_t = sig_equi;
  // The values just read are final. A flag left true would make the next access replace them with
  // equivalents of a stress stored before the reading.
  mixte.a_former = mixte_t.a_former = false;
  LitApresMot(ent, module_compressibilite);
  LitApresMot(ent, module_cisaillement);
  LitApresMot(ent, volume_pti);
  module_compressibilite_t = module_compressibilite;
  module_cisaillement_t = module_cisaillement;
  volume_pti_t = volume_pti;
  // Taken from this point's own strain tensor, it is the size that each vector in the record must
  // match.
  const int taille = TailleInvariants("Lecture_base_info");
  std::string mot;
  ent >> mot;
  LitInvariant(ent, epsInvar, taille, "de deformation");
  ent >> mot;
  LitInvariant(ent, depsInvar, taille, "de vitesse de deformation");
  ent >> mot;
  LitInvariant(ent, sigInvar, taille, "de contrainte");
  ent >> mot >> m_tdt;
  m_t = m_tdt;
  LitApresMot(ent, nb_mail);
  LitApresMot(ent, nb_ele);
  LitApresMot(ent, nb_pti);
  ent >> mot >> tpsMetrique >> mot >> tps_cpu_loi_comp;
}

// Writes no line end, so that a caller can continue the same line.
void PtIntegMecaInterne::Signature() const
{
  std::cout << " mail: " << nb_mail << ", ele= " << nb_ele << ", pti=" << nb_pti << " ";
}

// ------------------------------------------------------------------ full text form

std::ostream& operator<<(std::ostream& sort, const PtIntegMecaInterne& pt)
{
  // Same preparation as for the restart record: a const point may still gain its zero tensors and
  // have its equivalents formed here.
  pt.Tenseurs();
  pt.Sig_equi_formes();
  PrecisionLocale precision(sort, ParaGlob::NbdigdoCA());
  sort << "PtIntegMecaInterne ";
  sort << "\n epsBB= ";
  EcritTenseur(sort, pt.epsBB);
  sort << "\n depsBB= ";
  EcritTenseur(sort, pt.depsBB);
  sort << "\n deltaEpsBB= ";
  EcritTenseur(sort, pt.deltaEpsBB);
  sort << "\n sigHH= ";
  EcritTenseur(sort, pt.sigHH);
  sort << "\n sigHH_t= ";
  EcritTenseur(sort, pt.sigHH_t);
  sort.precision(ParaGlob::NbdigdoCA());
  const Tableau<double>& e = pt.def_equi;
  const Tableau<double>& et = pt.def_equi_t;
  sort << "\n def_equi= " << e(1) << " def_duale_mises= " << e(2) << " def_duale_mises_max= " << e(3)
       << " delta_def_equi= " << e(4);
  // Repeats the label delta_def_equi for the values at t, which is harmless to the reader since it
  // tells fields apart by position alone.
  sort << "\n def_equi_t= " << et(1) << " def_duale_mises_t= " << et(2) << " def_duale_mises_max_t= " << et(3)
       << " delta_def_equi= " << et(4);
  sort << "\n sig_Mises= " << pt.sig_equi(1) << " sig_Tresca= " << pt.sig_equi(2);
  sort << "\n sig_Mises_t= " << pt.sig_equi_t(1) << " sig_Tresca_t= " << pt.sig_equi_t(2);
  sort << "\n mod_compress= " << pt.module_compressibilite << " mod_cisaill= " << pt.module_cisaillement;
  sort << "\n volume_pti= " << pt.volume_pti;
  sort << "\n epsInvar= ";
  EcritInvariant(sort, pt.epsInvar);
  sort << "\n depsInvar= ";
  EcritInvariant(sort, pt.depsInvar);
  sort << "\n sigInvar= ";
  EcritInvariant(sort, pt.sigInvar);
  sort << "\n M0= " << pt.m_0 << " Mt= " << pt.m_t << " Mtdt= " << pt.m_tdt << " ,Mail " << pt.nb_mail
       << " ,ele " << pt.nb_ele << " ,pti " << pt.nb_pti;
  sort << "\n tpsmetrique= " << pt.tpsMetrique << " tpsLoiComp= " << pt.tps_cpu_loi_comp;
  return sort;
}

// Only the leading type name is compared; everything after it is recognised by its order. Unlike
// the restart record, this form has separate values at t for the stress and the equivalents, and
// all three positions.
std::istream& operator>>(std::istream& ent, PtIntegMecaInterne& pt)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "PtIntegMecaInterne", "\nErreur, en lecture d'une instance  PtIntegMecaInterne "
                                            << " on attendait PtIntegMecaInterne et on a lue: " << mot
                                            << "istream & operator >> (istream & entree, PtIntegMecaInterne & pti)\n");
  pt.Tenseurs();
  KV_VERIF(pt.epsBB, "\n *** erreur en lecture: le point d'integration n'a pas de tenseurs dans lesquels lire"
                         << "\n istream & operator >> (istream & entree, PtIntegMecaInterne & pti)\n");
  LitTenseur(ent, pt.epsBB);
  LitTenseur(ent, pt.depsBB);
  LitTenseur(ent, pt.deltaEpsBB);
  LitTenseur(ent, pt.sigHH);
  LitTenseur(ent, pt.sigHH_t);
  for (int i = 1; i <= 4; ++i) LitApresMot(ent, pt.def_equi(i));
  for (int i = 1; i <= 4; ++i) LitApresMot(ent, pt.def_equi_t(i));
  for (int i = 1; i <= 2; ++i) LitApresMot(ent, pt.sig_equi(i));
  for (int i = 1; i <= 2; ++i) LitApresMot(ent, pt.sig_equi_t(i));
  // As for the restart record, pending stresses are discarded so that they cannot overwrite the
  // four equivalents just read.
  pt.mixte.a_former = pt.mixte_t.a_former = false;
  LitApresMot(ent, pt.module_compressibilite);
  LitApresMot(ent, pt.module_cisaillement);
  LitApresMot(ent, pt.volume_pti);
  // The text holds a single set of moduli and volume, so the values at t take the same numbers.
  pt.module_compressibilite_t = pt.module_compressibilite;
  pt.module_cisaillement_t = pt.module_cisaillement;
  pt.volume_pti_t = pt.volume_pti;
  const int taille = pt.TailleInvariants("operator >>");
  ent >> mot;
  LitInvariant(ent, pt.epsInvar, taille, "de deformation");
  ent >> mot;
  LitInvariant(ent, pt.depsInvar, taille, "de vitesse de deformation");
  ent >> mot;
  LitInvariant(ent, pt.sigInvar, taille, "de contrainte");
  // Each position has its own label, hence one word is skipped before each of the three.
  ent >> mot >> pt.m_0 >> mot >> pt.m_t >> mot >> pt.m_tdt;
  LitApresMot(ent, pt.nb_mail);
  LitApresMot(ent, pt.nb_ele);
  LitApresMot(ent, pt.nb_pti);
  ent >> mot >> pt.tpsMetrique >> mot >> pt.tps_cpu_loi_comp;
  return ent;
}
