// Transfers between global vectors and nodes: increments through the reverse table,
// families, scalars and typed quantities through the start position of each node.

#include "mesh/LesMaillages.h"

#include <algorithm>
#include <typeinfo>

#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "mesh/LesMaillages_boucles.h"
#include "mesh/Maillage.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_geometrie.h"

using lesmaillages::PourChaqueElement;
using lesmaillages::PourChaqueNoeud;

namespace {

// Names of the operations in the time-level message.
const char* const loc_vers_glob = "LesMaillages::Vect_loc_vers_glob(Enum_dure... \n";
const char* const glob_vers_local = "LesMaillages::Vect_glob_vers_local(Enum_dure... \n";
const char* const scal_loc_vers_glob = "LesMaillages::Scalaire_loc_vers_glob(Enum_dure... \n";
const char* const scal_glob_vers_local = "LesMaillages::Scalaire_glob_vers_local(Enum_dure... \n";

// The noreturn mark lets the switch in Valeur end on this call without a return statement, so
// KV_ARRET must never hand control back.
[[noreturn]] void ErreurTemps(const char* operation)
{
  KV_ARRET("\nErreur : valeur incorrecte du type Enum_dure !\n" << operation);
}

// Reads one unknown at one of the three time levels. Nothing here tests that the node holds e: the
// transfers call Participe or AvecEpaisseur beforehand. Participe looks only at the first unknown
// of a family, so the others are taken to exist with it.
double Valeur(const Noeud& noe, Enum_ddl e, Enum_dure temps, const char* operation)
{
  switch (temps)
  {
    case TEMPS_0: return noe.Valeur_0(e);
    case TEMPS_t: return noe.Valeur_t(e);
    case TEMPS_tdt: return noe.Valeur_tdt(e);
    default: ErreurTemps(operation);
  }
}

// Mirror of Valeur for writing. The stored value is replaced, not incremented, and the same
// precondition holds for e.
void Change(Noeud& noe, Enum_ddl e, Enum_dure temps, double x, const char* operation)
{
  switch (temps)
  {
    case TEMPS_0: noe.Change_val_0(e, x); break;
    case TEMPS_t: noe.Change_val_t(e, x); break;
    case TEMPS_tdt: noe.Change_val_tdt(e, x); break;
    default: ErreurTemps(operation);
  }
}

// Size of a family that follows the space dimension.
int TailleFamille()
{
  // One component fewer in axisymmetry: a dimension of 3 gives 2 with AxiSymetrie and 3 without.
  return ParaGlob::Dimension() - (ParaGlob::AxiSymetrie() ? 1 : 0);
}

// True when the node takes part in a family transfer of enum_ddl at enum_actif.
bool Participe(const Noeud& noe, Enum_ddl enum_actif, Enum_ddl enum_ddl)
{
  // Two unknowns are looked at: enum_ddl, whose values travel, only has to be present, while
  // enum_actif decides by its state whether the node takes part. They may be the same or
  // different.
  if (!noe.Existe_ici(enum_ddl))
    return false;
  // Existe gives the position of the unknown in the node's own table, with 0 for absent, so the
  // zero test must come before p is used as an index below.
  const int p = noe.Existe(enum_actif);
  if (p == 0)
    return false;
  const Ddl& d = noe.Tab_ddl()(p);
  return d.Service() && d.UneVariable();
}

// True when the thickness travels with the family of enum_ddl at this node: an unknown in
// service (a calculation that sets the thickness apart keeps it out of service).
bool AvecEpaisseur(const Noeud& noe, Enum_ddl enum_ddl)
{
  // Only the family that starts at X1 can bring the thickness along. The presence test comes
  // first, so the state of EPAIS is asked only where the node has it.
  return enum_ddl == X1 && noe.Existe_ici(EPAIS) && noe.UneVariable(EPAIS) && noe.En_service(EPAIS);
}

// One family from the node into v, from position s + 1.
void FamilleVersGlobal(const Noeud& noe, Enum_dure temps, Enum_ddl enum_ddl, Vecteur& v, int s, int m)
{
  // Relies on the components of a family being consecutive in Enum_ddl. With enum_ddl = X1, m = 3
  // and s = 6, X1, X2 and X3 go to v(7), v(8) and v(9).
  for (int k = 1; k <= m; ++k)
    v(s + k) = Valeur(noe, static_cast<Enum_ddl>(enum_ddl + k - 1), temps, loc_vers_glob);
  // The thickness sits right after the components, so its place follows m: s + 4 when m is 3, s +
  // 3 when m is 2. FamilleVersLocal must read the same layout.
  if (AvecEpaisseur(noe, enum_ddl))
    v(s + m + 1) = Valeur(noe, EPAIS, temps, loc_vers_glob);
}

// One family from v, from position s + 1, into the node.
void FamilleVersLocal(Noeud& noe, Enum_dure temps, Enum_ddl enum_ddl, const Vecteur& v, int s, int m)
{
  // Same positions as in FamilleVersGlobal; a change of layout in one must be made in the other,
  // or a round trip would mix up components.
  for (int k = 1; k <= m; ++k)
    Change(noe, static_cast<Enum_ddl>(enum_ddl + k - 1), temps, v(s + k), glob_vers_local);
  if (AvecEpaisseur(noe, enum_ddl))
    Change(noe, EPAIS, temps, v(s + m + 1), glob_vers_local);
}

// The two tables are read in pairs at the same index k, and the loops are bounded by the first one
// alone, so a shorter second table would be read past its end.
void VerifTailles(const Tableau<Enum_ddl>& actifs, const Tableau<Enum_ddl>& ddls, const char* operation)
{
  KV_VERIF(actifs.Taille() == ddls.Taille(),
           "\n *** erreur , la dimension: " << actifs.Taille()
                                           << " du tableau Tableau <Enum_ddl> tab_enum_actif est differente "
                                           << " de la taille: " << ddls.Taille()
                                           << " du tableau Tableau <Enum_ddl> tab_enum_ddl " << operation << "\n");
}

// The point value of a typed quantity held by the node; any other kind stops the run.
Coordonnee& PointDuNoeud(Noeud& noe, const TypeQuelconque& tq, const char* debut, const char* operation)
{
  // The test is on the kind of tq, before the node is touched. Callers come here only for a node
  // that carries the quantity, so an unsupported kind stops the run only once such a node is met.
  KV_VERIF(tq.EnuTypeGrandeur() == COORDONNEE, debut << tq.EnuTypeQuelconque().NomPlein()
                                                     << " n'est pas implante ... le demander !! " << operation
                                                     << "\n");
  // tq serves as a key only: the value used is the one stored in the node, and the reference
  // returned gives direct write access to it.
  TypeQuelconque& q = noe.ModifGrandeur_quelconque(tq.EnuTypeQuelconque());
  TypeQuelconque::Grandeur& g = *q.Grandeur_pointee();
  // the exact kind (the usual case) needs no search through the hierarchy
  if (typeid(g) == typeid(Grandeur_coordonnee))
    return static_cast<Grandeur_coordonnee&>(g).ConteneurCoordonnee();
  // For a class derived from Grandeur_coordonnee. Being a cast to a reference, it throws
  // std::bad_cast on an unrelated type instead of giving a null pointer.
  return dynamic_cast<Grandeur_coordonnee&>(g).ConteneurCoordonnee();
}

}  // namespace

// ---------------------------------------------------------------- increments

void LesMaillages::PlusDelta_tdt(Vecteur& v, const Nb_assemb& nb)
{
  // Entry p of the reverse table names the node and the unknown behind position p of v. No
  // participation test is needed, but v must have at least as many positions as the table.
  const Tableau<Posi_ddl_noeud>& t = t_i_n(nb.n);
  for (int p = 1; p <= t.Taille(); ++p)
    Noeud_de(t(p)).Ajout_val_tdt(t(p).Const_Enu(), v(p));
}

void LesMaillages::PlusDelta_t(Vecteur& v, const Nb_assemb& nb)
{
  // Same walk as PlusDelta_tdt, but the increment is added to the values at t.
  const Tableau<Posi_ddl_noeud>& t = t_i_n(nb.n);
  for (int p = 1; p <= t.Taille(); ++p)
    Noeud_de(t(p)).Ajout_val_t(t(p).Const_Enu(), v(p));
}

Vecteur& LesMaillages::RecupDepde_tatdt(Vecteur& v, const Nb_assemb& nb) const
{
  // v(p) is overwritten with the change over the step: 1.5 at tdt and 1.2 at t give 0.3. Adding
  // the result back to the values at t with PlusDelta_t would bring them to those at tdt, up to
  // rounding.
  const Tableau<Posi_ddl_noeud>& t = t_i_n(nb.n);
  for (int p = 1; p <= t.Taille(); ++p)
  {
    const Noeud& noe = Noeud_de(t(p));
    const Enum_ddl e = t(p).Const_Enu();
    v(p) = noe.Valeur_tdt(e) - noe.Valeur_t(e);
  }
  return v;
}

void LesMaillages::ChangeDdla_tdt(Vecteur& v, const Nb_assemb& nb)
{
  // Unlike PlusDelta_tdt, v holds the new values themselves, which replace those at tdt.
  const Tableau<Posi_ddl_noeud>& t = t_i_n(nb.n);
  for (int p = 1; p <= t.Taille(); ++p)
    Noeud_de(t(p)).Change_val_tdt(t(p).Const_Enu(), v(p));
}

// ---------------------------------------------------------------- families

Vecteur& LesMaillages::Vect_loc_vers_glob(Enum_dure temps, Enum_ddl enum_actif, Vecteur& v, Enum_ddl enum_ddl,
                                          const Nb_assemb& nb) const
{
  const int m = TailleFamille();
  // Positions of v that belong to nodes left out are not written and keep their previous content.
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [&](const Noeud& noe) {
    if (Participe(noe, enum_actif, enum_ddl))
      FamilleVersGlobal(noe, temps, enum_ddl, v, noe.PosiAssemb(nb.n), m);
  });
  return v;
}

void LesMaillages::Vect_glob_vers_local(Enum_dure temps, Enum_ddl enum_actif, const Vecteur& v, Enum_ddl enum_ddl,
                                        const Nb_assemb& nb)
{
  const int m = TailleFamille();
  // Reverse path under the same participation test, so it reads the positions that
  // Vect_loc_vers_glob fills for the same arguments. Nodes left out keep their values.
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [&](Noeud& noe) {
    if (Participe(noe, enum_actif, enum_ddl))
      FamilleVersLocal(noe, temps, enum_ddl, v, noe.PosiAssemb(nb.n), m);
  });
}

Vecteur& LesMaillages::Vect_loc_vers_glob(Enum_dure temps, const Tableau<Enum_ddl>& tab_enum_actif, Vecteur& v,
                                          const Tableau<Enum_ddl>& tab_enum_ddl, const Nb_assemb& nb) const
{
  VerifTailles(tab_enum_actif, tab_enum_ddl, "\n LesMaillages::Vect_loc_vers_glob( ...");
  const int m = TailleFamille();
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [&](const Noeud& noe) {
    // Each pair starts from the same position of the node, not one after the other. If several
    // pairs take part at one node, the last one overwrites the positions it shares with earlier
    // ones.
    for (int k = 1; k <= tab_enum_actif.Taille(); ++k)
      if (Participe(noe, tab_enum_actif(k), tab_enum_ddl(k)))
        FamilleVersGlobal(noe, temps, tab_enum_ddl(k), v, noe.PosiAssemb(nb.n), m);
  });
  return v;
}

void LesMaillages::Vect_glob_vers_local(Enum_dure temps, const Tableau<Enum_ddl>& tab_enum_actif, const Vecteur& v,
                                        const Tableau<Enum_ddl>& tab_enum_ddl, const Nb_assemb& nb)
{
  VerifTailles(tab_enum_actif, tab_enum_ddl, "\n LesMaillages::Vect_glob_vers_local( ...");
  const int m = TailleFamille();
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [&](Noeud& noe) {
    // As in the opposite direction, each pair reads from the start position of the node, so two
    // families active at one node receive the same components.
    for (int k = 1; k <= tab_enum_actif.Taille(); ++k)
      if (Participe(noe, tab_enum_actif(k), tab_enum_ddl(k)))
        FamilleVersLocal(noe, temps, tab_enum_ddl(k), v, noe.PosiAssemb(nb.n), m);
  });
}

// ---------------------------------------------------------------- scalars

Vecteur& LesMaillages::Scalaire_loc_vers_glob(Enum_dure temps, Enum_ddl enum_actif, Vecteur& v, Enum_ddl enum_ddl,
                                              const Nb_assemb& nb) const
{
  // Only the first position of the node is used, whatever number of unknowns it has in this
  // assembly case.
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [&](const Noeud& noe) {
    if (Participe(noe, enum_actif, enum_ddl))
      v(noe.PosiAssemb(nb.n) + 1) = Valeur(noe, enum_ddl, temps, scal_loc_vers_glob);
  });
  return v;
}

void LesMaillages::Scalaire_glob_vers_local(Enum_dure temps, Enum_ddl enum_actif, Vecteur& v, Enum_ddl enum_ddl,
                                            const Nb_assemb& nb)
{
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [&](Noeud& noe) {
    if (Participe(noe, enum_actif, enum_ddl))
      Change(noe, enum_ddl, temps, v(noe.PosiAssemb(nb.n) + 1), scal_glob_vers_local);
  });
}

Vecteur& LesMaillages::Scalaire_loc_vers_glob(Enum_ddl enum_actif, Vecteur& v, const Ddl_enum_etendu& ddl_etendu,
                                              const Nb_assemb& nb) const
{
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [&](const Noeud& noe) {
    // Unlike Participe, this does not ask that enum_actif be a variable: being present and in
    // service is enough. There is no time level either, since the extended quantity is read
    // through a single value.
    if (noe.Existe_ici(enum_actif) && noe.Existe_ici_ddlEtendu(ddl_etendu) && noe.En_service(enum_actif))
      v(noe.PosiAssemb(nb.n) + 1) = noe.DdlEtendue(ddl_etendu).ConstValeur();
  });
  return v;
}

void LesMaillages::Scalaire_glob_vers_local(Enum_ddl enum_actif, Vecteur& v, const Ddl_enum_etendu& ddl_etendu,
                                            const Nb_assemb& nb)
{
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [&](Noeud& noe) {
    // Must stay the same condition as in the transfer towards v, so that both directions treat the
    // same nodes.
    if (noe.Existe_ici(enum_actif) && noe.Existe_ici_ddlEtendu(ddl_etendu) && noe.En_service(enum_actif))
      noe.ModifDdl_etendu(ddl_etendu).Valeur() = v(noe.PosiAssemb(nb.n) + 1);
  });
}

// ---------------------------------------------------------------- typed quantities

Vecteur& LesMaillages::Quelconque_loc_vers_glob(Enum_ddl enum_actif, Vecteur& v, const TypeQuelconque& tq,
                                                const Nb_assemb& nb)
{
  const TypeQuelconque_enum_etendu& id = tq.EnuTypeQuelconque();
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [&](Noeud& noe) {
    // This return leaves the lambda only: the node is skipped and the walk goes on with the next
    // one.
    if (!(noe.Existe_ici(enum_actif) && noe.Existe_ici(id) && noe.En_service(enum_actif)))
      return;
    const Coordonnee& c = PointDuNoeud(noe, tq, "\n ** erreur, pour l'instant le transfert depuis les noeuds de ",
                                       "\n LesMaillages::Quelconque_loc_vers_glob(...");
    // in the axisymmetric workspace the last position is out of service: not assembled
    const int m = ParaGlob::AxiSymetrie() ? std::min(c.Dimension(), ParaGlob::Dimension() - 1) : c.Dimension();
    // A point whose usable size is outside 1 to 3 is skipped without a message. In axisymmetry
    // with dimension 3, a point of 3 components gives m = 2.
    if (m < 1 || m > 3)
      return;
    const int s = noe.PosiAssemb(nb.n);
    for (int k = 1; k <= m; ++k)
      v(s + k) = c(k);
  });
  return v;
}

void LesMaillages::Quelconque_glob_vers_local(Enum_ddl enum_actif, Vecteur& v, const TypeQuelconque& tq,
                                              const Nb_assemb& nb)
{
  const TypeQuelconque_enum_etendu& id = tq.EnuTypeQuelconque();
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [&](Noeud& noe) {
    if (!(noe.Existe_ici(enum_actif) && noe.Existe_ici(id) && noe.En_service(enum_actif)))
      return;
    // c refers to the point inside the node, so the assignments below change the node directly.
    Coordonnee& c = PointDuNoeud(noe, tq, "\n ** erreur, pour l'instant le transfert vers les noeuds de ",
                                 "\n LesMaillages::Quelconque_glob_vers_local(...");
    // in the axisymmetric workspace the last position is out of service: not assembled
    const int m = ParaGlob::AxiSymetrie() ? std::min(c.Dimension(), ParaGlob::Dimension() - 1) : c.Dimension();
    if (m < 1 || m > 3)
      return;
    const int s = noe.PosiAssemb(nb.n);
    // Only the first m components are written; in axisymmetry the last one of a full-size point
    // keeps its value.
    for (int k = 1; k <= m; ++k)
      c(k) = v(s + k);
  });
}
