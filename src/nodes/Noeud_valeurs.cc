// Noeud: values, statuses, commit, assembly positions, links and extended DOFs.
#include <iostream>

#include "containers/List_io.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/BaseB.h"
#include "geometry/Vecteur.h"
#include "nodes/Noeud.h"
#include "nodes/Noeud_tables.h"
#include "nodes/Posi_ddl_noeud.h"
#include "tensors/ordre2/TenseurHB.h"

namespace {
int NbDdlEnum() { return NbEnum_ddl(); }
int NbEtendu() { return Ddl_enum_etendu::NBmax_ddl_enum_etendue(); }
using NoeudTables::ChoisirTable;
}  // namespace

// Joins the value at tdt with the status kept in tab_ddl, whose own value is the one at t; the
// node must hold e.
Ddl Noeud::Ddl_noeud_tdt(Enum_ddl e) const
{
  const int i = Existe(e);
  const Ddl& d = tab_ddl(i);
  return Ddl(e, tab_tdt(i), d.Retour_Fixe());
}

// ------------------------------------------------------------------ statuses

void Noeud::MiseAjourActif()
{
  // Rebuilds tab_actif, the indices of the DOFs in service, and tab_var_actives, those among them
  // that are variables. Commit and zeroing run over these lists, so a status change must be
  // followed by this call. With DOF 1 a variable in service, DOF 2 data in service and DOF 3 out,
  // they become (1, 2) and (1).
  const int n = tab_ddl.Taille();
  int nv = 0, na = 0;
  for (int i = 1; i <= n; ++i)
    if (tab_ddl(i).Service())
    {
      ++na;
      if (tab_ddl(i).UneVariable()) ++nv;
    }
  if (tab_var_actives.Taille() != nv) tab_var_actives.Change_taille(nv);
  if (tab_actif.Taille() != na) tab_actif.Change_taille(na);
  int kv = 0, ka = 0;
  for (int i = 1; i <= n; ++i)
    if (tab_ddl(i).Service())
    {
      tab_actif(++ka) = static_cast<short>(i);
      if (tab_ddl(i).UneVariable()) tab_var_actives(++kv) = static_cast<short>(i);
    }
}

void Noeud::Met_hors_service(Enum_ddl e)
{
  tab_ddl(Existe(e)).Met_hors_service();
  MiseAjourActif();
}

void Noeud::Met_en_service(Enum_ddl e)
{
  tab_ddl(Existe(e)).Met_en_service();
  MiseAjourActif();
}

void Noeud::Met_hors_service(const Tableau<Enum_ddl>& t)
{
  // One rebuild after the loop serves the whole table; each kind listed must be held by the node.
  for (int i = 1; i <= t.Taille(); ++i) tab_ddl(Existe(t(i))).Met_hors_service();
  MiseAjourActif();
}

void Noeud::Met_en_service(const Tableau<Enum_ddl>& t)
{
  for (int i = 1; i <= t.Taille(); ++i) tab_ddl(Existe(t(i))).Met_en_service();
  MiseAjourActif();
}

void Noeud::Met_hors_service()
{
  for (int i = 1; i <= tab_ddl.Taille(); ++i) tab_ddl(i).Met_hors_service();
  MiseAjourActif();
}

void Noeud::Met_en_service()
{
  for (int i = 1; i <= tab_ddl.Taille(); ++i) tab_ddl(i).Met_en_service();
  MiseAjourActif();
}

void Noeud::Met_hors_service_ddl()
{
  for (int i = 1; i <= tab_ddl.Taille(); ++i) tab_ddl(i).Met_hors_service_ddl();
  MiseAjourActif();
}

void Noeud::Met_en_service_ddl()
{
  for (int i = 1; i <= tab_ddl.Taille(); ++i) tab_ddl(i).Met_en_service_ddl();
  MiseAjourActif();
}

void Noeud::ChangeVariable_a_Donnee(const Tableau<Enum_ddl>& t)
{
  // Kinds the node lacks are skipped here, so one table can serve nodes with different DOFs.
  for (int i = 1; i <= t.Taille(); ++i)
    if (const int p = Existe(t(i))) tab_ddl(p).ChangeVariable_a_Donnee();
  MiseAjourActif();
}

void Noeud::ChangeDonnee_a_Variable(const Tableau<Enum_ddl>& t)
{
  for (int i = 1; i <= t.Taille(); ++i)
    if (const int p = Existe(t(i))) tab_ddl(p).ChangeDonnee_a_Variable();
  MiseAjourActif();
}

void Noeud::ChangeToutesLesConditions(const Tableau<Ddl>& t)
{
  // Only the status is taken from each Ddl; its value is not used.
  for (int i = 1; i <= t.Taille(); ++i)
    if (const int p = Existe(t(i).Id_nom())) tab_ddl(p).CopieToutesLesConditions(t(i).Retour_Fixe());
  MiseAjourActif();
}

void Noeud::ChangeStatut(int cas, Enum_ddl e)
{
  // The status is copied out first, so it stays the same even if the combination contains e and
  // the loop writes to that DOF.
  const Enum_boolddl s = tab_ddl(Existe(e)).Retour_Fixe();
  ChangeStatut(cas, s);
}

void Noeud::ChangeStatut(int cas, Enum_boolddl s)
{
  const Tableau<Enum_ddl> comb = Combinaison(cas);
  for (int i = 1; i <= comb.Taille(); ++i)
    if (const int p = Existe(comb(i))) tab_ddl(p).CopieToutesLesConditions(s);
  MiseAjourActif();
}

// Looks at the status of e alone, then counts the components of its whole family: an active
// component of a vector gives 3 in dimension 3, or 2 in an axisymmetric run.
int Noeud::Nombre_var_ddl_actives(Enum_ddl e) const
{
  const int p = Existe(e);
  if (p == 0) return 0;
  const Ddl& d = tab_ddl(p);
  if (!d.Service() || !d.UneVariable()) return 0;
  switch (TypeGrandeur(e))
  {
    case RIEN_TYPEGRANDEUR: return 0;
    case SCALAIRE: return 1;
    case VECTEUR:
    case COORDONNEE: return ParaGlob::AxiSymetrie() ? 2 : ParaGlob::Dimension();
    case TENSEUR: return ParaGlob::NbCompTens();
    default:
      std::cout << "\nErreur : valeur incorrecte du type Enum_ddl !\n"
                << "Nombre_var_ddl_actives (Enum_ddl en) \n";
      Sortie(1);
  }
}

// ------------------------------------------------------------------ commit

void Noeud::TdtversT()
{
  for (int k = 1; k <= tab_actif.Taille(); ++k)
  {
    const int i = tab_actif(k);
    tab_ddl(i).Valeur() = tab_tdt(i);
  }
  if (base_locale != nullptr) base_locale_t.Affecte(*base_locale);
  // the kept copy is overwritten in place while names and kinds stay
  const int n = tab_type_quel.Taille();
  if (tab_type_quel_valide.Taille() != n) tab_type_quel_valide.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    const TypeQuelconque& q = tab_type_quel(i);
    TypeQuelconque& v = tab_type_quel_valide(i);
    if (q.Const_Grandeur_pointee() == nullptr) continue;
    // Assigning in place needs a kept copy that exists and has the same kind and class; in the
    // other cases a fresh copy is swapped in and the old content goes away with copie.
    if (v.Const_Grandeur_pointee() == nullptr || !(v.EnuTypeQuelconque() == q.EnuTypeQuelconque()) ||
        v.Const_Grandeur_pointee()->Type_enumGrandeurParticuliere() !=
            q.Const_Grandeur_pointee()->Type_enumGrandeurParticuliere())
    {
      TypeQuelconque copie(q);
      v.Echange(copie);
    }
    else
      v = q;
  }
}

void Noeud::Retour_quelconques_valides()
{
  // The search goes by kind because the layout may have changed since the commit. With A and B
  // kept and B and C now attached, B gets its kept value back, A is passed over and C stays as it
  // is.
  for (int i = 1; i <= tab_type_quel_valide.Taille(); ++i)
  {
    const TypeQuelconque& v = tab_type_quel_valide(i);
    if (v.Const_Grandeur_pointee() == nullptr) continue;
    const int k = Existe(v.EnuTypeQuelconque());
    if (k == 0) continue;
    TypeQuelconque& q = tab_type_quel(k);
    if (q.Const_Grandeur_pointee() != nullptr &&
        q.Const_Grandeur_pointee()->Type_enumGrandeurParticuliere() ==
            v.Const_Grandeur_pointee()->Type_enumGrandeurParticuliere())
      q = v;
  }
}

void Noeud::TversTdt()
{
  // Goes back to the values at t for the DOFs in service and the local base only; the attached
  // quantities go back through Retour_quelconques_valides.
  for (int k = 1; k <= tab_actif.Taille(); ++k)
  {
    const int i = tab_actif(k);
    tab_tdt(i) = tab_ddl(i).Valeur();
  }
  if (base_locale != nullptr && base_locale_t != nullptr) *base_locale = *base_locale_t;
}

void Noeud::ZeroVariablesDdl(bool cas)
{
  // Resets the active variables: kinds whose name starts with X return to their value at t0, the
  // others become zero at t0, t and tdt. For an X kind with 2 at t0, 2.5 at t and 2.7 at tdt, cas
  // true gives 2 at t and false leaves 2.5; tdt becomes 2 either way.
  const int n = tab_var_actives.Taille();
  for (int k = 1; k <= n; ++k)
  {
    const int i = tab_var_actives(k);
    if (Nom_ddl(tab_ddl(i).Id_nom())[0] == 'X')
    {
      if (cas) tab_ddl(i).Valeur() = tab_0(i);
    }
    else
    {
      tab_ddl(i).Valeur() = 0.;
      tab_0(i) = 0.;
    }
  }
  if (tab_tdt.Taille() != 0)
    for (int k = 1; k <= n; ++k)
    {
      const int i = tab_var_actives(k);
      tab_tdt(i) = Nom_ddl(tab_ddl(i).Id_nom())[0] == 'X' ? tab_0(i) : 0.;
    }
}

bool Noeud::Contrainte(Vecteur& sig) const
{
  // Copies the stress components at t, read side by side from SIG11: 1, 3 or 6 of them according
  // to the presence of SIG22 and SIG33. Without SIG11, sig is left untouched.
  const int p = Existe(SIG11);
  if (p == 0) return false;
  int n = 1;
  if (Existe(SIG22) != 0) n = Existe(SIG33) != 0 ? 6 : 3;
  // The block may not run past the last DOF: with SIG11 at 4, n = 6 and 7 DOFs, 9 exceeds 7 and n
  // becomes 4.
  if (p + n - 1 > tab_ddl.Taille()) n = tab_ddl.Taille() - p + 1;
  if (sig.Taille() != n) sig.Change_taille(n);
  for (int k = 1; k <= n; ++k) sig(k) = tab_ddl(p + k - 1).Valeur();
  return true;
}

TenseurHB& Noeud::Contrainte(TenseurHB& sig) const
{
  const int p = Existe(SIG11);
  if (p == 0) return sig;
  int dim = 1;
  if (Existe(SIG22) != 0) dim = Existe(SIG33) != 0 ? 3 : 2;
  if (sig.Dimension() != dim)
  {
    std::cout << "\nErreur : dimensions du tenseur d'entrée incorrecte Sig = " << sig.Dimension()
              << " !\n"
              << " Noeud::Contrainte(TenseurHB& Sig)\n";
    Sortie(1);
  }
  // The order read is 11, 22, 33, 12, 23, 13 in dimension 3 but 11, 22, 12 in dimension 2, so
  // component 12 sits at offset 3 or 2.
  auto v = [this, p](int k) { return tab_ddl(p + k).Valeur(); };
  sig.Coor(1, 1) = v(0);
  if (dim >= 2)
  {
    sig.Coor(2, 2) = v(1);
    const int k12 = dim == 2 ? 2 : 3;
    sig.Coor(1, 2) = v(k12);
    sig.Coor(2, 1) = v(k12);
  }
  if (dim == 3)
  {
    sig.Coor(3, 3) = v(2);
    sig.Coor(2, 3) = v(4);
    sig.Coor(3, 2) = v(4);
    sig.Coor(1, 3) = v(5);
    sig.Coor(3, 1) = v(5);
  }
  return sig;
}

// ------------------------------------------------------------------ assembly

void Noeud::InitNouveauCasAssemb(int n)
{
  // Appends n assembly cases after the existing ones. end() marks a case whose DOF order has not
  // been recorded, which NB_ddl_actif_casAssemb checks for.
  const int ancien = posiAssemb.Taille();
  posiAssemb.Change_taille(ancien + n);
  pos_var_actives.Change_taille(ancien + n);
  for (int c = ancien + 1; c <= ancien + n; ++c)
  {
    posiAssemb(c) = 0;
    pos_var_actives(c) = list_tab_posi_actif().end();
  }
}

// Freezes the order of the active variables for case c: for a DOF kind, the table gives its rank
// in tab_var_actives, not its index in tab_ddl. MiseAjourActif does not refresh it, so a status
// change reaches the case only through a new call. A node with no active variable still gets a
// table, which tells it from a case never recorded.
void Noeud::Enreg_ordre_variable_ddl_actives(int c)
{
  const int n = tab_var_actives.Taille();
  const Tableau<Ddl>& t = tab_ddl;
  const Tableau<short>& act = tab_var_actives;
  PosiTable choisi = ChoisirTable(list_tab_posi_actif(), NbDdlEnum(), n, [&t, &act](int j) {
    return static_cast<int>(t(act(j)).Id_nom());
  });
  NoeudTables::ChangerTable(list_tab_posi_actif(), pos_var_actives(c), choisi);
}

int Noeud::NB_ddl_actif_casAssemb(int c) const
{
  const PosiTable& t = pos_var_actives(c);
  if (t == list_tab_posi_actif().end()) Noeud_ErreurCasNonEnregistre(c);
  return (*t)(NbDdlEnum() + 2);
}

void Noeud::Change_Enu_liason(int nb_assemb, Enum_liaison_noeud enu,
                              const Tableau<Posi_ddl_noeud>& tab_N_lier)
{
  // Only two pairs are coherent: PAS_LIER with an empty table, or a link kind with a non-empty
  // one.
  const bool vide = tab_N_lier.Taille() == 0;
  if ((enu != PAS_LIER && vide) || (enu == PAS_LIER && !vide))
  {
    if (vide)
      std::cout << "\n inchoerence !! on veut une liaison entre noeud mais le tableau de "
                   "liaison est vide ! ";
    else
      std::cout << "\n inchoerence !! on ne veut pas de liaison entre noeud mais le tableau "
                   "de liaison n'est pas vide ! ";
    std::cout << "\n nb_assemb= " << nb_assemb << " Enum_liaison_noeud= "
              << Nom_liaison_noeud(enu) << " taille de tab_N_lier= " << tab_N_lier.Taille()
              << "\n Noeud::Change_Enu_liason(... " << std::endl;
    Sortie(1);
  }
  // The two tables are created together at the first call and freed together, so testing one of
  // them is enough.
  if (tab_enu_liaison == nullptr)
  {
    tab_enu_liaison.Cree();
    tab_ddl_lier.Cree();
  }
  if (tab_enu_liaison->Taille() < nb_assemb)
  {
    tab_enu_liaison->Change_taille(nb_assemb);  // new entries PAS_LIER (0)
    tab_ddl_lier->Change_taille(nb_assemb);
  }
  (*tab_enu_liaison)(nb_assemb) = enu;
  (*tab_ddl_lier)(nb_assemb) = tab_N_lier;
}

void Noeud::Suppression_tous_liaisons_noeuds()
{
  tab_enu_liaison.Libere();
  tab_ddl_lier.Libere();
}

// ------------------------------------------------------------------ extended DOFs

void Noeud::MiseAjourDdl_etendu()
{
  // Existe_ddlEtendu answers from this shared table, so it must be chosen again whenever the
  // layout of tab_ddletendu changes; end() means that the node has no extended DOF.
  const int n = tab_ddletendu.Taille();
  PosiTable choisi = list_tab_ddletendu().end();
  if (n != 0)
  {
    const Tableau<Ddl_etendu>& t = tab_ddletendu;
    choisi = ChoisirTable(list_tab_ddletendu(), NbEtendu(), n,
                     [&t](int i) { return t(i).Const_DdlEnumEtendu().Position(); });
  }
  NoeudTables::ChangerTable(list_tab_ddletendu(), pos_ddletendu, choisi);
}

int Noeud::Existe_ddlEtendu(const Ddl_enum_etendu& e) const
{
  if (pos_ddletendu == list_tab_ddletendu().end()) return 0;
  return NoeudTables::Entree(*pos_ddletendu, e.Position());
}

void Noeud::AjoutUnDdl_etendu(const Ddl_enum_etendu& e)
{
  // An extended DOF already held keeps its value and its counter.
  if (Existe_ddlEtendu(e) != 0) return;
  const int n = tab_ddletendu.Taille() + 1;
  tab_ddletendu.Change_taille(n);
  tab_ddletendu(n) = Ddl_etendu(e, 0.);
  update_ddletendu.Change_taille(n);
  update_ddletendu(n) = 0;
  MiseAjourDdl_etendu();
}

void Noeud::AjoutTabDdl_etendu(const Tableau<Ddl_enum_etendu>& t)
{
  // Added one by one, as the table refreshed by each addition then catches a kind listed twice.
  for (int i = 1; i <= t.Taille(); ++i) AjoutUnDdl_etendu(t(i));
}

void Noeud::SupprimeTabDdl_etendu(const Tableau<Ddl_enum_etendu>& t)
{
  const int n = tab_ddletendu.Taille();
  Tableau<int> marque(n);
  for (int k = 1; k <= t.Taille(); ++k)
    if (const int i = Existe_ddlEtendu(t(k)))
      if (marque(i) == 0)
      {
        marque(i) = 1;
        if (update_ddletendu(i) != 0) --nb_ddletendu_update;
      }
  // Closes the gaps in place; garde never exceeds i, so no entry is overwritten before it has been
  // read. Removing item 2 of 4 moves 3 to 2 and 4 to 3.
  int garde = 0;
  for (int i = 1; i <= n; ++i)
    if (marque(i) == 0)
    {
      ++garde;
      if (garde != i)
      {
        tab_ddletendu(garde) = tab_ddletendu(i);
        update_ddletendu(garde) = update_ddletendu(i);
      }
    }
  tab_ddletendu.Change_taille(garde);
  update_ddletendu.Change_taille(garde);
  MiseAjourDdl_etendu();
}

void Noeud::SupprimeUnDdl_etendu(const Ddl_enum_etendu& e)
{
  Tableau<Ddl_enum_etendu> t(1);
  t(1) = e;
  SupprimeTabDdl_etendu(t);
}

// Counts the access as an update before the caller has written anything. e must be held, and the
// reference should not be kept across an addition or removal, which resizes the table.
Ddl_etendu& Noeud::ModifDdl_etendu(const Ddl_enum_etendu& e)
{
  const int i = Existe_ddlEtendu(e);
  Ddl_etendu& d = tab_ddletendu(i);
  if (update_ddletendu(i) == 0) ++nb_ddletendu_update;
  update_ddletendu(i)++;
  return d;
}

void Noeud::Mise_non_update_Ddl_etendu()
{
  for (int i = 1; i <= update_ddletendu.Taille(); ++i) update_ddletendu(i) = 0;
  nb_ddletendu_update = 0;
}

void Noeud::Mise_non_update_Ddl_etendu(const Ddl_enum_etendu& e)
{
  // Only a nonzero counter is part of nb_ddletendu_update, so a second reset changes nothing more.
  const int i = Existe_ddlEtendu(e);
  if (update_ddletendu(i) != 0) --nb_ddletendu_update;
  update_ddletendu(i) = 0;
}

List_io<Ddl_enum_etendu> Noeud::Les_type_de_ddl_etendu(bool) const
{
  List_io<Ddl_enum_etendu> l;
  for (int i = 1; i <= tab_ddletendu.Taille(); ++i)
    l.push_back(tab_ddletendu(i).Const_DdlEnumEtendu());
  return l;
}

int Noeud::Indice_Ddl_etendu(const Ddl_enum_etendu& e) const
{
  return NoeudTables::ChercheDepuisIndice(tab_ddletendu, posi_ddletendu,
                                         [&e](const Ddl_etendu& d) { return d.Const_DdlEnumEtendu() == e; });
}

// ------------------------------------------------------------------ local bases

void Noeud::Change_base_locale_0(const BaseB& b)
{
  base_locale_0.Affecte(b);
}

void Noeud::Change_base_locale_t(const BaseB& b)
{
  base_locale_t.Affecte(b);
}

void Noeud::Change_base_locale(const BaseB& b)
{
  // This is the base that TdtversT copies to base_locale_t and that TversTdt overwrites from it.
  base_locale.Affecte(b);
}
