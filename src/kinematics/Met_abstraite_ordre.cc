// Changes of order (number of base vectors) of the records Expli_t_tdt, Impli and
// Umat_cont. One walker serves the sixteen operations: every check comes before the first
// transfer, so a stopped run leaves both records unchanged.

#include "kinematics/Met_abstraite.h"

#include <iostream>
#include <type_traits>

#include "frame/Sortie.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// Both tests use is_same, so Umat_cont matches neither and receives only the common fields. Used
// with if constexpr, they let Change_ordre name fields that some record types do not have.
template <class R> constexpr bool EstImpli() { return std::is_same<R, Met_abstraite::Impli>::value; }
template <class R> constexpr bool EstExpli() { return std::is_same<R, Met_abstraite::Expli_t_tdt>::value; }

// Holds the rules of one change of order. In an embedding (towards a higher order) the source
// leads: what it carries must exist in the target. In a reduction the target leads: what it
// carries must exist in the source. A field absent from the leading side is skipped and the other
// side's copy is left alone.
class PassageOrdre
{
 public:
  // A is the source order and B the target order. From 2 to 3: plongement true, n = 2, z as
  // requested. From 3 to 2: plongement false, n = 2, and z false whatever is asked, since nothing
  // lies beyond the copied part.
  PassageOrdre(int A, int B, bool zero, const char* fin)
    : plongement(B > A), n(A < B ? A : B), z(B > A && zero), trailer(fin) {}

  // Order of a record: the dimension of its gijBB_0.
  void Ordre(const TenseurBB* g, int attendu, const char* qui) const
  {
    // A null gijBB_0 counts as order 0, which never equals the 1, 2 or 3 expected, so a record
    // without an initial metric stops here instead of being dereferenced.
    const int d = (g == nullptr) ? 0 : g->Dimension();
    if (d != attendu)
    {
      std::cout << "\n *** erreur l'ordre de " << qui << " (" << d << ") est different de " << attendu
                << trailer;
      Sortie(1);
    }
  }

  // Presence of one field; reduction wording given apart (it varies).
  void Presence(const void* cible, const void* source, const char* nom, const char* reduction) const
  {
    // Embedding: the target would have nowhere to put this field. The opposite case, a null source
    // with an existing target, is accepted and leaves the target's values as they were.
    if (plongement && cible == nullptr && source != nullptr)
    {
      std::cout << "\n *** erreur " << nom << " est un pointeur null et ex." << nom << " est non null "
                << trailer;
      Sortie(1);
    }
    // Reduction: the target expects a field the source cannot give. A null target with an existing
    // source is accepted, and the field is simply not transferred.
    if (!plongement && cible != nullptr && source == nullptr)
    {
      std::cout << reduction << trailer;
      Sortie(1);
    }
  }

  // Whether the leading side (source in an embedding, target in a reduction) carries it.
  bool Mene(const void* cible, const void* source) const
  {
    // Testing one side is enough only because Presence has already run: if the leading side is
    // non-null, so is the other, and the callers may dereference both.
    return plongement ? source != nullptr : cible != nullptr;
  }

  // tc is the target's size and ts the source's. They must be equal because the transfers write
  // into existing storage and never resize it.
  void Taille(int tc, int ts, const char* nom) const
  {
    if (tc != ts)
    {
      std::cout << "\n *** erreur " << nom << " est tableau dont la taille " << tc
                << " est different de celle de ex." << nom << " " << ts << trailer;
      Sortie(1);
    }
  }

  // Must come after Presence for the same field, since both pointers are dereferenced as soon as
  // the leading one is non-null.
  template <class T> void TailleTab(const Tableau<T>* c, const Tableau<T>* s, const char* nom) const
  {
    if (Mene(c, s)) Taille(c->Taille(), s->Taille(), nom);
  }

  void TailleTab(const Vecteur* c, const Vecteur* s, const char* nom) const
  {
    if (Mene(c, s)) Taille(c->Taille(), s->Taille(), nom);
  }

  // Compares the two sizes separately: 6 by 4 against 4 by 6 is refused although both hold 24
  // entries.
  void TailleTab(const Tableau2<TenseurBB*>* c, const Tableau2<TenseurBB*>* s) const
  {
    if (!Mene(c, s)) return;
    if (c->Taille1() != s->Taille1() || c->Taille2() != s->Taille2())
    {
      std::cout << "\n *** erreur d2_gijBB_tdt est tableau dont les tailles " << c->Taille1() << " et "
                << c->Taille2() << " sont differentes de celles de ex.d2_gijBB_tdt " << s->Taille1()
                << " et " << s->Taille2() << trailer;
      Sortie(1);
    }
  }

  // Transfers, source into target, when the leading side carries the field.
  void Base(BaseB* c, const BaseB* s) const { if (Mene(c, s)) c->Affectation_partielle(n, *s, z); }
  // The count n is the smaller order, so a base of 2 vectors sent to one of 3 fills 2; z then
  // decides whether the third is zeroed.
  void Base(BaseH* c, const BaseH* s) const { if (Mene(c, s)) c->Affectation_partielle(n, *s, z); }
  // No count is passed for tensors: the two orders come from the tensors themselves, and z governs
  // the components beyond the source's order.
  void Tenseur(TenseurBB* c, const TenseurBB* s) const { if (Mene(c, s)) c->Affectation_trans_dimension(*s, z); }
  void Tenseur(TenseurHH* c, const TenseurHH* s) const { if (Mene(c, s)) c->Affectation_trans_dimension(*s, z); }
  // The index runs over the derivatives, from 1, and not over the base vectors; n applies inside
  // each entry. The bound comes from the leading side, but TailleTab has already made both sizes
  // equal.
  void Bases(Tableau<BaseB>* c, const Tableau<BaseB>* s) const
  {
    if (!Mene(c, s)) return;
    for (int j = 1; j <= (plongement ? s : c)->Taille(); j++) (*c)(j).Affectation_partielle(n, (*s)(j), z);
  }
  void Bases(Tableau<BaseH>* c, const Tableau<BaseH>* s) const
  {
    if (!Mene(c, s)) return;
    for (int j = 1; j <= (plongement ? s : c)->Taille(); j++) (*c)(j).Affectation_partielle(n, (*s)(j), z);
  }
  // The entries are pointers to tensors that must already be allocated in both records: the copy
  // goes into the existing tensors, and the pointers themselves are not exchanged.
  template <class T> void Tenseurs(Tableau<T*>* c, const Tableau<T*>* s) const
  {
    if (!Mene(c, s)) return;
    for (int j = 1; j <= (plongement ? s : c)->Taille(); j++) (*c)(j)->Affectation_trans_dimension(*(*s)(j), z);
  }
  // Visits every pair (i, j) separately and makes no use of symmetry between the two indices.
  void Tenseurs(Tableau2<TenseurBB*>* c, const Tableau2<TenseurBB*>* s) const
  {
    if (!Mene(c, s)) return;
    for (int i = 1; i <= s->Taille1(); i++)
      for (int j = 1; j <= s->Taille2(); j++) (*c)(i, j)->Affectation_trans_dimension(*(*s)(i, j), z);
  }
  // Tests both pointers because the Jacobians go through no Presence check: if either side lacks
  // one, the target is left unchanged and the run continues.
  void Reel(double* c, const double* s) const { if (c != nullptr && s != nullptr) *c = *s; }
  // One number per derivative, whatever the order of the bases, so neither n nor z plays a part
  // here.
  void Composantes(Vecteur* c, const Vecteur* s) const
  {
    if (!Mene(c, s)) return;
    for (int i = 1; i <= s->Taille(); i++) (*c)(i) = (*s)(i);
  }

  const bool plongement;  // towards a higher order
  const int n;            // base vectors handled
  const bool z;           // zero what lies beyond order A
  const char* trailer;    // the operation's line
};

// The # operator turns the field name into the text of the message, so the check and its wording
// cannot name different fields. The macro relies on the local names p, c and ex and is usable only
// inside Change_ordre.
#define KV_PRESENCE(champ, reduc) p.Presence(c.champ, ex.champ, #champ, reduc)

// Copies ex (order A) into c (order B) in two phases, checks then transfers; a new field needs an
// entry in both. type_recopie selects the times: 0 copies 0, t and t+dt; 1 copies t and t+dt; 2
// copies t+dt alone.
template <class R>
void Change_ordre(R& c, const R& ex, int A, int B, bool mise_a_zero, int type_recopie, const char* trailer)
{
  const PassageOrdre p(A, B, mise_a_zero, trailer);
  p.Ordre(c.gijBB_0, B, "this");
  p.Ordre(ex.gijBB_0, A, "ex");
  // Presence is checked for the three times whatever type_recopie says: with 2, a missing giB_0
  // still stops the run even though it would not be copied.
  KV_PRESENCE(giB_0, "\n *** erreur giB_0 est un pointeur non nul et ex.giB_0 est null ");
  KV_PRESENCE(giH_0, "\n *** erreur giH_0 est un pointeur non nul et ex.giH_0 est null ");
  KV_PRESENCE(giB_t, "\n *** erreur giB_t est un pointeur non nul et ex.giB_t est null ");
  KV_PRESENCE(giH_t, "\n *** erreur giH_t est un pointeur non nul et ex.giH_t est null ");
  KV_PRESENCE(giB_tdt, "\n *** erreur giB_tdt est un pointeur non nul et ex.giB_tdt est null ");
  KV_PRESENCE(giH_tdt, "\n *** erreur giH_tdt est un pointeur non nul et ex.giH_tdt est null ");
  KV_PRESENCE(gijBB_0, "\n *** erreur gijBB_0 est un pointeur non nul et ex.gijBB_0 est null ");
  KV_PRESENCE(gijHH_0, "\n *** erreur gijHH_0 est un pointeur non nul et ex.gijHH_0 est null ");
  KV_PRESENCE(gijBB_t, "\n *** erreur gijBB_t est un pointeur non nul et ex.gijBB_t est null ");
  KV_PRESENCE(gijHH_t, "\n *** erreur gijHH_t est un pointeur non nul et ex.gijHH_t est null ");
  KV_PRESENCE(gijBB_tdt, "\n *** erreur gijBB_tdt est un pointeur non nul et ex.gijBB_tdt est null ");
  KV_PRESENCE(gijHH_tdt, "\n *** erreur gijHH_tdt est un pointeur non nul et ex.gijHH_tdt est null ");
  KV_PRESENCE(gradVmoyBB_t, "\n *** erreur gradVmoyBB_t est un pointeur non nul et ex.gradVmoyBB_t est null ");
  KV_PRESENCE(gradVmoyBB_tdt,
              "\n *** erreur gradVmoyBB_tdt est un pointeur non nul et ex.gradVmoyBB_tdt est null ");
  KV_PRESENCE(gradVBB_tdt, "\n *** erreur gradVBB_tdt est un pointeur non nul et ex.gradVBB_tdt est null ");
  // For the derivative arrays each presence check comes directly before its size check, which
  // dereferences the pointers. Sizes count derivatives, so they must agree even though the orders
  // differ: 12 entries against 9 stops the run.
  if constexpr (EstImpli<R>())
  {
    KV_PRESENCE(d_giB_tdt, "\n *** erreur d_giB_tdt est un pointeur non null et ex.d_giB_tdt est null ");
    p.TailleTab(c.d_giB_tdt, ex.d_giB_tdt, "d_giB_tdt");
    KV_PRESENCE(d_giH_tdt, "\n *** erreur d_giH_tdt est un pointeur non null et ex.d_giH_tdt est  null ");
    p.TailleTab(c.d_giH_tdt, ex.d_giH_tdt, "d_giH_tdt");
    KV_PRESENCE(d_gijBB_tdt, "\n *** erreur d_gijBB_tdt est un pointeur non null et ex.d_gijBB_tdt est null ");
    p.TailleTab(c.d_gijBB_tdt, ex.d_gijBB_tdt, "d_gijBB_tdt");
    KV_PRESENCE(d2_gijBB_tdt, "\n *** erreur d2_gijBB_tdt est un pointeur non null et ex.d2_gijBB_tdt est null ");
    p.TailleTab(c.d2_gijBB_tdt, ex.d2_gijBB_tdt);
    KV_PRESENCE(d_gijHH_tdt, "\n *** erreur d_gijHH_tdt est un pointeur non null et ex.d_gijHH_tdt est null ");
    p.TailleTab(c.d_gijHH_tdt, ex.d_gijHH_tdt, "d_gijHH_tdt");
    KV_PRESENCE(d_gradVmoyBB_t,
                "\n *** erreur d_gradVmoyBB_t est un pointeur non null et ex.d_gradVmoyBB_t est  null ");
    p.TailleTab(c.d_gradVmoyBB_t, ex.d_gradVmoyBB_t, "d_gradVmoyBB_t");
    KV_PRESENCE(d_gradVmoyBB_tdt,
                "\n *** erreur d_gradVmoyBB_tdt est un pointeur non null et ex.d_gradVmoyBB_tdt est null ");
    p.TailleTab(c.d_gradVmoyBB_tdt, ex.d_gradVmoyBB_tdt, "d_gradVmoyBB_tdt");
    KV_PRESENCE(d_gradVBB_t, "\n *** erreur d_gradVBB_t est un pointeur non null et ex.d_gradVBB_t est  null ");
    p.TailleTab(c.d_gradVBB_t, ex.d_gradVBB_t, "d_gradVBB_t");
    KV_PRESENCE(d_gradVBB_tdt,
                "\n *** erreur d_gradVBB_tdt est un pointeur non null et ex.d_gradVBB_tdt est null ");
    p.TailleTab(c.d_gradVBB_tdt, ex.d_gradVBB_tdt, "d_gradVBB_tdt");
    KV_PRESENCE(d_jacobien_tdt,
                "\n *** erreur d_jacobien_tdt est un pointeur non null et ex.d_jacobien_tdt est null ");
    p.TailleTab(c.d_jacobien_tdt, ex.d_jacobien_tdt, "d_jacobien_tdt");
  }
  // The explicit record has a single derivative array to check, that of gijBB at t+dt; Umat_cont
  // has none.
  if constexpr (EstExpli<R>())
  {
    KV_PRESENCE(d_gijBB_tdt, "\n *** erreur d_gijBB_tdt est un pointeur non nul et ex.d_gijBB_tdt est null ");
    p.TailleTab(c.d_gijBB_tdt, ex.d_gijBB_tdt, "d_gijBB_tdt");
  }
  // Placed last among the checks but still ahead of the first copy, so a value such as 3 or -1
  // stops the run with the target intact.
  if (type_recopie < 0 || type_recopie > 2)
  {
    std::cout << "\n cas d'un transfert non reconnu: " << " type_recopie= " << type_recopie << "\n    ";
    Sortie(1);
  }
  // Only a full copy touches the initial state. With 1 or 2 the target keeps its own values at
  // time 0, which must then already be right for its order.
  if (type_recopie == 0)
  {
    p.Base(c.giB_0, ex.giB_0); p.Base(c.giH_0, ex.giH_0);
    p.Tenseur(c.gijBB_0, ex.gijBB_0); p.Tenseur(c.gijHH_0, ex.gijHH_0);
    p.Reel(c.jacobien_0, ex.jacobien_0);
  }
  // Reached for 0 and 1. The derivatives of the velocity gradients at t belong to this group, so
  // with 2 they too keep their earlier values.
  if (type_recopie <= 1)
  {
    p.Base(c.giB_t, ex.giB_t); p.Base(c.giH_t, ex.giH_t);
    p.Tenseur(c.gijBB_t, ex.gijBB_t); p.Tenseur(c.gijHH_t, ex.gijHH_t);
    p.Tenseur(c.gradVmoyBB_t, ex.gradVmoyBB_t);
    p.Reel(c.jacobien_t, ex.jacobien_t);
    if constexpr (EstImpli<R>())
    {
      p.Tenseurs(c.d_gradVmoyBB_t, ex.d_gradVmoyBB_t);
      p.Tenseurs(c.d_gradVBB_t, ex.d_gradVBB_t);
    }
  }
  // From here on there is no condition on type_recopie: the state at t+dt is transferred in each
  // of the three cases.
  p.Base(c.giB_tdt, ex.giB_tdt); p.Base(c.giH_tdt, ex.giH_tdt);
  p.Tenseur(c.gijBB_tdt, ex.gijBB_tdt); p.Tenseur(c.gijHH_tdt, ex.gijHH_tdt);
  p.Tenseur(c.gradVmoyBB_tdt, ex.gradVmoyBB_tdt); p.Tenseur(c.gradVBB_tdt, ex.gradVBB_tdt);
  if constexpr (EstExpli<R>()) p.Tenseurs(c.d_gijBB_tdt, ex.d_gijBB_tdt);
  p.Reel(c.jacobien_tdt, ex.jacobien_tdt);
  // Except for d_jacobien_tdt, whose numbers are copied as they are, each entry changes order
  // exactly like the quantity it derives from, with the same n and z.
  if constexpr (EstImpli<R>())
  {
    p.Bases(c.d_giB_tdt, ex.d_giB_tdt);
    p.Bases(c.d_giH_tdt, ex.d_giH_tdt);
    p.Tenseurs(c.d_gijBB_tdt, ex.d_gijBB_tdt);
    p.Tenseurs(c.d2_gijBB_tdt, ex.d2_gijBB_tdt);
    p.Tenseurs(c.d_gijHH_tdt, ex.d_gijHH_tdt);
    p.Tenseurs(c.d_gradVmoyBB_tdt, ex.d_gradVmoyBB_tdt);
    p.Tenseurs(c.d_gradVBB_tdt, ex.d_gradVBB_tdt);
    p.Composantes(c.d_jacobien_tdt, ex.d_jacobien_tdt);
  }
}

#undef KV_PRESENCE

// Each text closes the messages of one operation and gives only the direction, not the record
// type: the three record types share them.
const char* const k23 = "\n Passage_de_Ordre2_vers_Ordre3(..";
const char* const k32 = "\n Passage_de_Ordre3_vers_Ordre2(..";
const char* const k13 = "\n Passage_de_Ordre1_vers_Ordre3(..";
const char* const k31 = "\n Passage_de_Ordre3_vers_Ordre1(..";
const char* const k12 = "\n Passage_de_Ordre1_vers_Ordre2(..";
const char* const k21 = "\n Passage_de_Ordre2_vers_Ordre1(..";

}  // namespace

using M = Met_abstraite;

// In this group z is the request for zeroing and t is type_recopie. Reductions take no z and pass
// false. The explicit record offers no passage between orders 1 and 2.
void M::Expli_t_tdt::Passage_de_Ordre2_vers_Ordre3(const Expli_t_tdt& ex, bool z, int t) { Change_ordre(*this, ex, 2, 3, z, t, k23); }
void M::Expli_t_tdt::Passage_de_Ordre1_vers_Ordre3(const Expli_t_tdt& ex, bool z, int t) { Change_ordre(*this, ex, 1, 3, z, t, k13); }
void M::Expli_t_tdt::Passage_de_Ordre3_vers_Ordre2(const Expli_t_tdt& ex, int t) { Change_ordre(*this, ex, 3, 2, false, t, k32); }
void M::Expli_t_tdt::Passage_de_Ordre3_vers_Ordre1(const Expli_t_tdt& ex, int t) { Change_ordre(*this, ex, 3, 1, false, t, k31); }

// The two orders and the trailer must agree in each line, as nothing else links them: 2, 3 goes
// with k23, and swapped orders would make the order check refuse valid records.
void M::Impli::Passage_de_Ordre2_vers_Ordre3(const Impli& ex, bool z, int t) { Change_ordre(*this, ex, 2, 3, z, t, k23); }
void M::Impli::Passage_de_Ordre1_vers_Ordre3(const Impli& ex, bool z, int t) { Change_ordre(*this, ex, 1, 3, z, t, k13); }
void M::Impli::Passage_de_Ordre1_vers_Ordre2(const Impli& ex, bool z, int t) { Change_ordre(*this, ex, 1, 2, z, t, k12); }
void M::Impli::Passage_de_Ordre3_vers_Ordre2(const Impli& ex, int t) { Change_ordre(*this, ex, 3, 2, false, t, k32); }
void M::Impli::Passage_de_Ordre3_vers_Ordre1(const Impli& ex, int t) { Change_ordre(*this, ex, 3, 1, false, t, k31); }
void M::Impli::Passage_de_Ordre2_vers_Ordre1(const Impli& ex, int t) { Change_ordre(*this, ex, 2, 1, false, t, k21); }

// Same six passages as Impli, but limited to the common fields, as the derivative blocks are
// discarded for this type. From 1 to 2 with z true, the single vector is copied and what lies
// beyond it is zeroed.
void M::Umat_cont::Passage_de_Ordre2_vers_Ordre3(const Umat_cont& ex, bool z, int t) { Change_ordre(*this, ex, 2, 3, z, t, k23); }
void M::Umat_cont::Passage_de_Ordre1_vers_Ordre3(const Umat_cont& ex, bool z, int t) { Change_ordre(*this, ex, 1, 3, z, t, k13); }
void M::Umat_cont::Passage_de_Ordre1_vers_Ordre2(const Umat_cont& ex, bool z, int t) { Change_ordre(*this, ex, 1, 2, z, t, k12); }
void M::Umat_cont::Passage_de_Ordre3_vers_Ordre2(const Umat_cont& ex, int t) { Change_ordre(*this, ex, 3, 2, false, t, k32); }
void M::Umat_cont::Passage_de_Ordre3_vers_Ordre1(const Umat_cont& ex, int t) { Change_ordre(*this, ex, 3, 1, false, t, k31); }
void M::Umat_cont::Passage_de_Ordre2_vers_Ordre1(const Umat_cont& ex, int t) { Change_ordre(*this, ex, 2, 1, false, t, k21); }
