// Noeud: text, restart and result records.
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/TexteSortie.h"
#include "frame/UtilLecture.h"
#include "geometry/BaseB.h"
#include "geometry/Coordonnee.h"
#include "nodes/LectureTableau.h"
#include "nodes/Noeud.h"
#include "nodes/Posi_ddl_noeud.h"

namespace {
// Refusal of a record: message, then the error exit.
[[noreturn]] void ErreurLectureNoeud(const std::string& texte)
{
  std::cout << "\n *** erreur en lecture du noeud : " << texte
            << "\n Noeud::Lecture_base_info(... " << std::endl;
  Sortie(1);
}

// Refusal of a count read from a file.
[[noreturn]] void CompteInvalide(const char* quoi, long n)
{
  ErreurLectureNoeud(std::string(quoi) + " invalide : " + std::to_string(n));
}

// Refusal of a part of the record that could not be read.
void VerifieLu(const std::istream& ent, const char* quoi)
{
  // Callers test after a group of reads: a failed stream stays failed, so one test covers the
  // whole group.
  if (!ent) ErreurLectureNoeud(std::string(quoi) + " illisible");
}

// Reads a counted table of at most max entries; quoi names it in the messages. The count
// is checked before anything is sized.
template <class T>
void LitTableau(std::istream& ent, int max, Tableau<T>& tab, const char* quoi)
{
  int n = -1;
  if (!LectureTableau::Entete(ent, max, n))
  {
    // Entete refuses both an unreadable count and one out of range. The stream is tested first so
    // that each case gets its own message.
    VerifieLu(ent, quoi);
    CompteInvalide((std::string("taille de ") + quoi).c_str(), n);
  }
  if (!LectureTableau::Entrees(ent, n, tab)) ErreurLectureNoeud(std::string(quoi) + " illisible");
}

// Refuses a table of DOFs where a kind is outside the list or repeats.
void VerifieTypesDdl(const Tableau<Ddl>& t)
{
  std::vector<bool> vu(NbEnum_ddl() + 1, false);
  for (int i = 1; i <= t.Taille(); ++i)
  {
    const int e = t(i).Id_nom();
    // The range test must come before vu[e], which is indexed by the kind.
    if (e < X1 || e > NU_DDL) CompteInvalide("type de ddl", e);
    if (vu[e]) ErreurLectureNoeud("ddl en double : " + Nom_ddl(t(i).Id_nom()));
    vu[e] = true;
  }
}

// Refuses coordinates other than X1..Xdim side by side, dim being the dimension of the
// initial coordinates of the record: the node would be linked to the wrong values.
void VerifieCoordonnees(const Tableau<Ddl>& t, int dim)
{
  // A table without coordinates is accepted. Otherwise their number must equal dim and they must
  // follow X1 without a gap: for dim 3, X1 X2 X3 passes anywhere in the table, while X1 X3 X2 or
  // X1 X2 alone is refused.
  int p = 0, nb_x = 0;
  for (int i = 1; i <= t.Taille(); ++i)
    if (t(i).Id_nom() >= X1 && t(i).Id_nom() <= X3)
    {
      ++nb_x;
      if (t(i).Id_nom() == X1) p = i;
    }
  if (nb_x == 0) return;
  bool ok = p != 0 && nb_x == dim;
  for (int k = 0; ok && k < dim; ++k)
    ok = p + k <= t.Taille() && t(p + k).Id_nom() == static_cast<Enum_ddl>(X1 + k);
  if (!ok)
    ErreurLectureNoeud("ddl de coordonnees incoherents : on attend X1 a X" + std::to_string(dim) +
                  " cote a cote et dans l'ordre, pour des coordonnees initiales de dimension " +
                  std::to_string(dim));
}

// Writes the flag, the label and the base when it exists.
void EcritBase(std::ostream& sort, const char* label, const BaseB* b)
{
  // The flag comes before the label and is written even without a base, since LitBase reads both
  // in every case. The label must be a single word, because >> stops at a blank.
  if (b != nullptr)
    sort << "\n 1 " << label << " " << *b;
  else
    sort << "\n 0 " << label << " ";
}

// Reads the flag and the label; with 1 the base, created when absent; with 0 a base the
// node held is removed, as the node written had none.
void LitBase(std::istream& ent, PtrCopie<BaseB>& b)
{
  int existe = 0;
  std::string label;
  ent >> existe >> label;
  if (existe == 1)
    ent >> b.Cree();
  else
    b.Libere();
}
}  // namespace

// ------------------------------------------------------------------ restart

std::ostream& operator<<(std::ostream& sort, const Noeud& nd)
{
  // The order of the parts and the single-word labels are the format that operator>> expects; a
  // change here needs the same change there.
  sort << "Noeud " << nd.num_noeud << " " << nd.num_Mail;
  sort << "\n tab_enu_liaison " << (nd.tab_enu_liaison != nullptr ? 1 : 0) << " ";
  if (nd.tab_enu_liaison != nullptr)
  {
    const int n = nd.tab_enu_liaison->Taille();
    sort << n << " ";
    // No blank separates i from the name. Reading the integer stops at the first character that is
    // not a digit, so a name must not begin with one.
    for (int i = 1; i <= n; ++i)
      sort << " ass: " << i << Nom_liaison_noeud((*nd.tab_enu_liaison)(i)) << " ";
  }
  sort << "\n tab_ddl_lier " << (nd.tab_ddl_lier != nullptr ? 1 : 0) << " ";
  if (nd.tab_ddl_lier != nullptr)
  {
    const int n = nd.tab_ddl_lier->Taille();
    sort << n << " ";
    for (int j = 1; j <= n; ++j) sort << "\n   ass: " << j << "  " << (*nd.tab_ddl_lier)(j);
  }
  sort << "\n ddl_primaires " << nd.tab_ddl;
  sort << "\n coordo_0 ";
  // A default Coordonnee stands in when coord0 is null, so that the reader finds a coordinate
  // record after the label in both cases.
  if (nd.coord0 != nullptr)
    sort << *nd.coord0;
  else
    sort << Coordonnee();
  sort << "\n ddl_a_0 " << nd.tab_0;
  sort << "\n ddl_a_tdt " << nd.tab_tdt;
  sort << (nd.coord2 != nullptr ? "\ncoord2Existe \n" : "\npascoord2 \n");
  nd.Ecriture_grandeurs_quelconque(sort);
  nd.Ecriture_Ddl_etendu(sort);
  EcritBase(sort, "base_locale_0:", nd.base_locale_0.get());
  EcritBase(sort, "base_locale_t:", nd.base_locale_t.get());
  EcritBase(sort, "base_locale:", nd.base_locale.get());
  return sort;
}

// Only the quantities marked as updated are written, after their count. nb_type_quel_update must
// therefore equal the number of nonzero marks, or the reader would take too few or too many
// entries.
void Noeud::Ecriture_grandeurs_quelconque(std::ostream& sort) const
{
  sort << " G_quel " << nb_type_quel_update << " ";
  for (int i = 1; i <= tab_type_quel.Taille(); ++i)
    if (update_type_quel(i) != 0)
    {
      tab_type_quel(i).Ecriture_avec_creation(sort);
      sort << " ";
    }
}

// A quantity the node already holds takes the value read; an unknown one is appended. Quantities
// held but absent from the record stay in the table with the mark 0.
void Noeud::Lecture_grandeurs_quelconque(std::istream& ent)
{
  std::string label;
  int nb = 0;
  ent >> label >> nb;
  if (!ent || nb < 0 || nb > TypeQuelconque_enum_etendu::NBmax_TypeQuelconque_enum_etendue())
    CompteInvalide("nombre de grandeurs quelconques mises a jour", nb);
  // The record lists every updated quantity: those held but not listed were not updated.
  Mise_non_update_grandeurs_quelconques();
  for (int k = 1; k <= nb; ++k)
  {
    TypeQuelconque lu;
    lu.Lecture_avec_creation(ent);
    int i = Indice_grandeur_quelconque(lu.EnuTypeQuelconque());
    if (i != 0)
      tab_type_quel(i) = lu;  // the value held takes the one read
    else
    {
      i = tab_type_quel.Taille() + 1;
      tab_type_quel.Change_taille(i);
      tab_type_quel(i) = lu;
      update_type_quel.Change_taille(i);
      // Refreshes the index at once, so that Indice_grandeur_quelconque finds the new entry if the
      // same identifier comes again in this record.
      MiseAjourTypeQuelconque();
    }
    update_type_quel(i) = 1;
  }
  // The count is taken from the marks rather than from nb: an identifier listed twice fills one
  // place, so three entries with one repeat give 2.
  nb_type_quel_update = 0;
  for (int i = 1; i <= update_type_quel.Taille(); ++i)
    if (update_type_quel(i) != 0) ++nb_type_quel_update;
}

// The whole table of counters is written before the values. It tells the reader which places have
// a value in the record: counters 1 0 2 are followed by two values, for places 1 and 3.
void Noeud::Ecriture_Ddl_etendu(std::ostream& sort) const
{
  sort << "\n G_ddletendu " << nb_ddletendu_update << " ";
  sort << "\n update_ddletendu: " << update_ddletendu << " ";
  for (int i = 1; i <= tab_ddletendu.Taille(); ++i)
    if (update_ddletendu(i) != 0) sort << tab_ddletendu(i) << " ";
}

void Noeud::Lecture_Ddl_etendu(std::istream& ent)
{
  std::string label;
  int nb = 0;
  ent >> label >> nb;
  if (!ent || nb < 0 || nb > Ddl_enum_etendu::NBmax_ddl_enum_etendue())
    CompteInvalide("nombre de ddl etendus mis a jour", nb);
  Tableau<int> compteurs;
  ent >> label;
  LitTableau(ent, Ddl_enum_etendu::NBmax_ddl_enum_etendue(), compteurs, "update_ddletendu");
  // Only updated entries are in the record. A place that is not updated takes the next
  // extended DOF the node already holds and the record does not carry, so that each
  // identifier stays once; when none is left the place is dropped rather than left
  // without identifier.
  const int n = compteurs.Taille();
  // The values are all read before the places are filled, because the search below must know the
  // identifiers carried after place i as well as those before it.
  Tableau<Ddl_etendu> lus(n);
  for (int i = 1; i <= n; ++i)
    if (compteurs(i) != 0) ent >> lus(i);
  // The former entries are copied because the loop below overwrites tab_ddletendu while still
  // drawing from them.
  const Tableau<Ddl_etendu> anciens(tab_ddletendu);
  tab_ddletendu.Change_taille(n);
  update_ddletendu.Change_taille(n);
  nb_ddletendu_update = 0;
  // garde is the last place filled and a the last former entry tried; a is not reset, so no former
  // entry is used twice. With counters 1 0 2, values A and C in the record and A, B held before,
  // the result is A, B, C. With only A held before, place 2 has no candidate and the result is A,
  // C.
  int garde = 0, a = 0;
  for (int i = 1; i <= n; ++i)
  {
    if (compteurs(i) != 0)
    {
      ++garde;
      tab_ddletendu(garde) = lus(i);
      update_ddletendu(garde) = compteurs(i);
      ++nb_ddletendu_update;
      continue;
    }
    while (++a <= anciens.Taille())
    {
      const Ddl_enum_etendu& e = anciens(a).Const_DdlEnumEtendu();
      bool relu = false;
      for (int j = 1; j <= n && !relu; ++j)
        relu = compteurs(j) != 0 && lus(j).Const_DdlEnumEtendu() == e;
      if (relu) continue;
      ++garde;
      tab_ddletendu(garde) = anciens(a);
      update_ddletendu(garde) = 0;
      break;
    }
  }
  // The tables were sized for n places; the cut removes those for which no entry was found.
  tab_ddletendu.Change_taille(garde);
  update_ddletendu.Change_taille(garde);
  MiseAjourDdl_etendu();
  // The count at the head of the record must agree with the number of nonzero counters.
  if (nb_ddletendu_update != nb) CompteInvalide("nombre de ddl etendus mis a jour", nb);
}

// The read has two stages: the links, DOFs and values go into local variables and are checked,
// then they replace the members in one go. The quantities, extended DOFs and bases that follow are
// read straight into the node.
std::istream& operator>>(std::istream& ent, Noeud& nd)
{
  std::string mot;
  ent >> mot;
  if (mot != "Noeud") SortieMotInattendu(mot, "Noeud");
  int num = 0, num_mail = 0;
  ent >> num >> num_mail;
  VerifieLu(ent, "numero du noeud ou du maillage");
  // Everything up to the values at t+dt is read and checked before the node changes, so a
  // refused record leaves the node as it was. The numbers of assembly cases and of linked
  // DOFs have no bound: their entries are read before anything is sized.
  int flag = 0;
  ent >> mot >> flag;
  if (!ent || (flag != 0 && flag != 1)) CompteInvalide("indicateur tab_enu_liaison", flag);
  std::unique_ptr<Tableau<Enum_liaison_noeud>> liaisons;
  if (flag == 1)
  {
    int n = -1;
    ent >> n;
    if (!ent || n < 0) CompteInvalide("nombre de cas de liaison", n);
    // The vector grows with the entries really read, so a huge count in a truncated record stops
    // at the first unreadable entry instead of reserving room for n.
    std::vector<Enum_liaison_noeud> lues;
    for (int i = 1; i <= n; ++i)
    {
      int cas = 0;
      ent >> mot >> cas;
      VerifieLu(ent, "cas de liaison");
      Enum_liaison_noeud e{};
      // A stream failure on the last entry is not tested here; the test after the next flag
      // catches it.
      ent >> e;
      lues.push_back(e);
    }
    liaisons = std::make_unique<Tableau<Enum_liaison_noeud>>(n);
    for (int i = 1; i <= n; ++i) (*liaisons)(i) = lues[i - 1];
  }
  ent >> mot >> flag;
  if (!ent || (flag != 0 && flag != 1)) CompteInvalide("indicateur tab_ddl_lier", flag);
  std::unique_ptr<Tableau<Tableau<Posi_ddl_noeud>>> lies;
  if (flag == 1)
  {
    int n = -1;
    ent >> n;
    if (!ent || n < 0) CompteInvalide("nombre de cas de ddl lies", n);
    std::vector<Tableau<Posi_ddl_noeud>> lus;
    for (int j = 1; j <= n; ++j)
    {
      int cas = 0;
      ent >> mot >> cas;
      VerifieLu(ent, "cas de ddl lies");
      lus.emplace_back();
      LitTableau(ent, LectureTableau::sans_borne, lus.back(), "ddl lies");
    }
    // The table is created only with flag 1. With 0 the pointer stays null, and the node loses the
    // table it had when the pointer is handed over.
    lies = std::make_unique<Tableau<Tableau<Posi_ddl_noeud>>>(n);
    for (int j = 1; j <= n; ++j) (*lies)(j) = lus[j - 1];
  }
  // No kind repeats, so a table holds at most one DOF of each kind.
  Tableau<Ddl> ddl;
  ent >> mot;
  LitTableau(ent, NbEnum_ddl(), ddl, "ddl_primaires");
  // The kinds are checked before the coordinates, whose check counts X entries and supposes that
  // none repeats.
  VerifieTypesDdl(ddl);
  Coordonnee c0;
  ent >> mot >> c0;
  VerifieLu(ent, "coordo_0");
  VerifieCoordonnees(ddl, c0.Dimension());
  const int nddl = ddl.Taille();
  Tableau<double> t0, ttdt;
  ent >> mot;
  LitTableau(ent, nddl, t0, "ddl_a_0");
  // LitTableau has already refused more than nddl values; this refuses fewer. The tables share the
  // positions of ddl, so for 6 DOFs ddl_a_0 needs 6 values and ddl_a_tdt needs 6, or 0 when the
  // node does not work at t+dt.
  if (t0.Taille() != nddl) CompteInvalide("taille de ddl_a_0", t0.Taille());
  ent >> mot;
  LitTableau(ent, nddl, ttdt, "ddl_a_tdt");
  if (ttdt.Taille() != 0 && ttdt.Taille() != nddl)
    CompteInvalide("taille de ddl_a_tdt", ttdt.Taille());

  nd.num_noeud = num;
  nd.num_Mail = num_mail;
  // release gives up the unique_ptr's ownership and Reset takes it, so the table is neither copied
  // nor deleted twice.
  nd.tab_enu_liaison.Reset(liaisons.release());
  nd.tab_ddl_lier.Reset(lies.release());
  // The tables are replaced: the views are dropped first (their values come from the record).
  nd.coord1.Change_taille(0);
  nd.coord2.Libere();
  // coord0 gets its own object before tab_0 is replaced. MiseAjour then puts it on the new table
  // and writes these values there, so coordo_0 wins over the X values of ddl_a_0.
  nd.coord0.Reset(new Coordonnee(c0));
  nd.tab_ddl = ddl;
  nd.tab_0 = t0;
  nd.tab_tdt = ttdt;
  // MiseAjour asks Existe for the place of X1, so the positions must match the new tab_ddl first.
  nd.MiseAjourEnum();
  nd.MiseAjour();
  ent >> mot;
  const int p = nd.Existe(X1);
  // Relinking is harmless when MiseAjour has already done it: LieVue saves the values and writes
  // the same ones back.
  if (mot == "coord2Existe" && p != 0 && nd.tab_tdt.Taille() != 0) nd.LiaiSeuletdt(p);
  nd.MiseAjourActif();
  nd.Lecture_grandeurs_quelconque(ent);
  nd.Lecture_Ddl_etendu(ent);
  nd.MiseAjourDdl_etendu();
  LitBase(ent, nd.base_locale_0);
  LitBase(ent, nd.base_locale_t);
  LitBase(ent, nd.base_locale);
  return ent;
}

// Case 1 writes the full restart record. Case 2 writes just the DOFs at t and the current local
// base, so Lecture_base_info must be called with the same cas.
void Noeud::Ecriture_base_info(std::ostream& sort, int cas) const
{
  switch (cas)
  {
    case 1:
      sort << *this << "\n";
      break;
    case 2:
      sort << "Noeud " << num_noeud << " " << tab_ddl;
      if (base_locale != nullptr)
        sort << " 1 baseLoc: " << *base_locale;
      else
        sort << " 0 baseLoc: ";
      sort << "\n";
      break;
    default:
      std::cout << "\nErreur : valeur incorrecte du type d'écriture !\n"
                << "Noeud::Ecriture_base_info(ostream& sort,int cas)"
                << " cas= " << cas << std::endl;
      Sortie(1);
  }
}

void Noeud::Lecture_base_info(std::istream& ent, int cas)
{
  switch (cas)
  {
    case 1:
      ent >> *this;
      break;
    case 2:
    {
      std::string mot;
      int num = 0;
      ent >> mot >> num;
      // Unlike case 1, which gives the node the number read, case 2 updates an existing node and
      // stops if the record belongs to another one.
      if (num != num_noeud)
      {
        std::cout << "\nErreur : numero de noeud lu  : " << num << " au lieu de " << num_noeud
                  << " \n"
                  << " Noeud::Lecture_base_info";
        Sortie(1);
      }
      Tableau<Ddl> t;
      LitTableau(ent, NbEnum_ddl(), t, "ddl");
      VerifieTypesDdl(t);
      // Entries after this position are the ones appended below, including family members that
      // PlusTabDdl adds without their being in the record.
      const int avant = tab_ddl.Taille();
      // The DOFs the node lacks are appended family by family in the record's order, which
      // is the order the run created them in (PlusTabDdl alone would sort them by kind: a
      // restart would then list a slave node's R_X before the R_GAMMA its supports made).
      for (int i = 1; i <= t.Taille();)
      {
        // Extends j to the end of the run of the same family. A record with a lone kind followed
        // by UX UY UZ gives the runs 1 to 1 and 2 to 4.
        int j = i;
        while (j < t.Taille() && Meme_famille(t(j + 1).Id_nom(), t(i).Id_nom())) ++j;
        // PlusTabDdl sorts what it receives. Working on a copy keeps t in the record's order,
        // which Ordonne_familles_comme needs afterwards.
        Tableau<Ddl> famille(j - i + 1);
        for (int k = i; k <= j; ++k) famille(k - i + 1) = t(k);
        PlusTabDdl(famille);
        i = j + 1;
      }
      // A DOF the node lacks was created during the run with the value 0, which stays its
      // value at 0 (the record holds only values at t); coordinates keep their initial ones.
      for (int i = avant + 1; i <= tab_ddl.Taille(); ++i)
        if (!Meme_famille(tab_ddl(i).Id_nom(), X1)) tab_0(i) = 0.;
      // PlusTabDdl leaves the kinds already held where they were, so their order can still differ
      // from that of the record.
      Ordonne_familles_comme(t);
      // The state at t+dt restarts from the state at t. coord2, being a view on tab_tdt, follows
      // without a call of its own.
      if (tab_tdt.Taille() != 0)
        for (int i = 1; i <= tab_ddl.Taille(); ++i) tab_tdt(i) = tab_ddl(i).Valeur();
      int existe = 0;
      ent >> existe >> mot;
      if (existe == 1)
      {
        ent >> base_locale.Cree();
        // The base read becomes the one at t too, but the base at 0 takes it only if the node has
        // none. With flag 0 the bases held stay, whereas LitBase would remove them.
        Change_base_locale_t(*base_locale);
        if (base_locale_0 == nullptr) base_locale_0.Affecte(*base_locale);
      }
      break;
    }
    default:
      std::cout << "\nErreur : valeur incorrecte du type d'écriture !\n"
                << " cas= " << cas << std::endl;
      Sortie(1);
  }
}

// Builds the wanted order first and moves entries only once it is known to be acceptable. For a
// node holding A1 A2 B1 and a record in the order B1 A1 A2, ordre is 3 1 2: place 1 takes the
// former entry 3.
void Noeud::Ordonne_familles_comme(const Tableau<Ddl>& t)
{
  // wanted order: the record's families first, in its order, then the node's others
  const int n = tab_ddl.Taille();
  std::vector<int> ordre;
  ordre.reserve(n);
  std::vector<bool> pris(n + 1, false);
  for (int i = 1; i <= t.Taille(); ++i)
  {
    // The first entry of a run brings in all the node's members of that family, in the node's own
    // order, so the rest of the run is skipped. pris covers a family that comes back later in the
    // record.
    if (i > 1 && Meme_famille(t(i).Id_nom(), t(i - 1).Id_nom())) continue;
    for (int k = 1; k <= n; ++k)
      if (!pris[k] && Meme_famille(tab_ddl(k).Id_nom(), t(i).Id_nom()))
      {
        ordre.push_back(k);
        pris[k] = true;
      }
  }
  for (int k = 1; k <= n; ++k)
    if (!pris[k]) ordre.push_back(k);
  bool identite = true;
  // Nothing has been moved yet at this point, so giving up when a coordinate would change place
  // leaves the tables as they were.
  for (int k = 1; k <= n; ++k)
    if (ordre[k - 1] != k)
    {
      identite = false;
      // the coordinates are views on the X entries: they keep their place
      if (Meme_famille(tab_ddl(k).Id_nom(), X1) || Meme_famille(tab_ddl(ordre[k - 1]).Id_nom(), X1)) return;
    }
  if (identite) return;
  // The three tables are permuted together from copies, because writing place k directly could
  // destroy an entry still to be moved.
  const Tableau<Ddl> ddl(tab_ddl);
  const Tableau<double> v0(tab_0), vtdt(tab_tdt);
  for (int k = 1; k <= n; ++k)
  {
    const int a = ordre[k - 1];
    tab_ddl(k) = ddl(a);
    tab_0(k) = v0(a);
    if (vtdt.Taille() == n) tab_tdt(k) = vtdt(a);
  }
  // Positions have changed, so the index is rebuilt. MiseAjour is not needed: the sizes are the
  // same and the X entries did not move.
  MiseAjourEnum();
  MiseAjourActif();
}

// ------------------------------------------------------------------ command files

void Noeud::Lecture(UtilLecture* entreePrinc)
{
  int num = 0;
  *(entreePrinc->flot_donnee) >> num;
  coord0->Lecture(*entreePrinc);
  // the record ends with the last coordinate; below dimension 3, the coordinates up to the
  // third may follow (a mesh written in space), numbers only
  std::string reste;
  // n counts the coordinates accepted so far. In dimension 2, one more number makes n 3 and is
  // ignored, while a second one makes it 4 and is refused; in dimension 3 the first extra word is
  // already too many.
  int n = coord0->Dimension();
  while (*(entreePrinc->flot_donnee) >> reste)
  {
    char* fin = nullptr;
    std::strtod(reste.c_str(), &fin);
    // strtod leaves fin at the start when it converts nothing, and before the end when characters
    // remain: both "abc" and "1.5x" are refused.
    if (++n > 3 || fin == reste.c_str() || *fin != '\0')
      break;
    // When the stream ends, >> leaves reste untouched. Without this clear, the last accepted
    // number would be reported as surplus.
    reste.clear();
  }
  if (!reste.empty())
  {
    std::cout << "\n *** erreur en lecture du noeud " << num << " : il lui faut " << coord0->Dimension()
              << " coordonnees et son enregistrement en donne davantage (\"" << reste << "\" est de trop)"
              << "\n fichier " << entreePrinc->Nom_fichier_courant() << " ligne " << entreePrinc->Numero_ligne_courante()
              << " : " << entreePrinc->ligne_filtree;
    entreePrinc->MessageBuffer("** lecture des noeuds **");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  // A different number gives a warning only; the node keeps the number it was built with.
  if (num != num_noeud)
    std::cout << " ***ATTENTION dans la lecture du noeud "
              << " le numero d identification du noeud attribue par "
              << " le constructeur (" << num_noeud << ") est different de celui lu  !!! "
              << " (" << num << ") "
              << " Noeud::Lecture((UtilLecture *entreePrinc) " << std::endl;
}

// Writes three components whatever the dimension, with 0 for those c lacks, and also makes c the
// initial coordinates of the node. The precision and scientific format stay set on the stream,
// whereas setw holds for one output and is repeated.
void Noeud::Info_commande_Noeud(UtilLecture* entreePrinc, const Coordonnee& c, int num)
{
  std::ostream& sort = *entreePrinc->Commande_pointInfo();
  sort << "\n" << std::setw(6) << num << " ";
  sort << std::setprecision(ParaGlob::NbdigdoCA()) << std::scientific;
  for (int i = 1; i <= 3; ++i)
    sort << std::setw(18) << (i <= c.Dimension() ? c(i) : 0.) << " ";
  Change_coord0(c);
}

// Reads displacements but stores positions: from (1, 2) with (0.1, 0), the coordinates at t become
// (1.1, 2). The sum is made in a copy so that coord0 keeps the initial position, and Insert_coord1
// creates the X entries if needed.
void Noeud::LectureDeplacements(UtilLecture* entreePrinc)
{
  Coordonnee depl(Dimension());
  depl.Lecture(*entreePrinc);
  Coordonnee c(*coord0);
  for (int i = 1; i <= c.Dimension(); ++i) c(i) += depl(i);
  Insert_coord1(c);
}

// ------------------------------------------------------------------ display

void Noeud::Affiche(int niveau) const
{
  std::cout << "\n --noeud -- \nNumero  : " << num_noeud << ", du maillage: " << num_Mail << "\n";
  if (niveau > 0)
  {
    std::cout << "\n tab_enu_liaison " << (tab_enu_liaison != nullptr ? 1 : 0) << " ";
    if (tab_enu_liaison != nullptr)
      for (int i = 1; i <= tab_enu_liaison->Taille(); ++i)
        std::cout << " ass: " << i << Nom_liaison_noeud((*tab_enu_liaison)(i)) << " ";
    std::cout << "\n tab_ddl_lier " << (tab_ddl_lier != nullptr ? 1 : 0) << " ";
    if (tab_ddl_lier != nullptr)
      for (int j = 1; j <= tab_ddl_lier->Taille(); ++j)
        std::cout << "\n   ass: " << j << "  " << (*tab_ddl_lier)(j);
  }
  std::cout << "Coordonnee(s) initiale(s) du noeud : \n";
  if (coord0 != nullptr) coord0->Affiche();
  if (ExisteCoord1())
  {
    std::cout << "Coordonnee(s) a l'instant t : \n";
    Coord1().Affiche();
  }
  if (coord2 != nullptr)
  {
    std::cout << "Coordonnee(s) a l'instant t+dt : \n";
    coord2->Affiche();
  }
  std::cout << "Degre(s) de liberte lie(s) au noeud : \n"
            << "Taille du tableau : " << tab_ddl.Taille() << " , a 0, a t ( et t+dt ?)\n";
  for (int i = 1; i <= tab_ddl.Taille(); ++i)
  {
    // tab_0 and tab_tdt are read at the position of the DOF, which supposes that each is either
    // empty or as long as tab_ddl.
    if (tab_0.Taille() != 0) std::cout << tab_0(i) << " ";
    tab_ddl(i).Affiche();
    if (tab_tdt.Taille() != 0) std::cout << tab_tdt(i) << " ";
  }
  if (niveau > 3) std::cout << "\n les num des ddl actifs: " << tab_var_actives;
  if (tab_ddletendu.Taille() != 0)
  {
    std::cout << "\nddl_etendu: ";
    for (int i = 1; i <= tab_ddletendu.Taille(); ++i)
      std::cout << tab_ddletendu(i).Const_DdlEnumEtendu().Nom_plein() << " "
                << tab_ddletendu(i).ConstValeur() << "  ";
  }
  if (tab_type_quel.Taille() != 0)
  {
    std::cout << "\nddl_quelconque: ";
    for (int i = 1; i <= tab_type_quel.Taille(); ++i)
      std::cout << tab_type_quel(i).EnuTypeQuelconque().NomPlein() << " "
                << *tab_type_quel(i).Const_Grandeur_pointee() << " \n";
  }
  if (base_locale_0 != nullptr) std::cout << "\n base_locale_0: " << *base_locale_0;
  if (base_locale_t != nullptr) std::cout << "\n base_locale_t: " << *base_locale_t;
  if (base_locale != nullptr) std::cout << "\n base_locale: " << *base_locale;
  if (niveau > 0) std::cout << "\n le tableau d'adressage directe " << *pos_Enum << "\n";
  std::cout << "-- fin noeud --\n";
}

namespace {

// The components of c, each followed by a blank, at precision n (kept by the stream).
void Coordonnees(TexteSortie& t, const Coordonnee& c, int n)
{
  t.Precision(n);
  for (int k = 1; k <= c.Dimension(); ++k)
  {
    t.Reel(c(k));
    t.Mot(" ", 1);
  }
}

}  // namespace

void Noeud::Affiche(std::ostream& sort) const
{
  TexteSortie t(sort);
  t.Mot(" Numero  : [ ");
  t.Entier(num_noeud);
  t.Mot(" ]****/////, du maillage: < ");
  t.Entier(num_Mail);
  t.Mot(" > ");
  if (tab_enu_liaison != nullptr)
  {
    t.Entier(tab_enu_liaison->Taille());
    t.Mot(" liaison(s) (ass,type): ");
    for (int i = 1; i <= tab_enu_liaison->Taille(); ++i)
    {
      t.Entier(i);
      t.Mot(" ");
      t.Mot(Nom_liaison_noeud((*tab_enu_liaison)(i)));
      t.Mot(" ");
    }
  }
  if (tab_ddl_lier != nullptr)
  {
    t.Entier(tab_ddl_lier->Taille());
    t.Mot(" , ddl_lie(s) (ass,maill,noe,enu): ");
    for (int j = 1; j <= tab_ddl_lier->Taille(); ++j)
    {
      t.Entier(j);
      t.Mot("  ");
      // Types written straight to the stream go through Flux(), and each such write in this method
      // is followed by Relit(); keep the two together.
      t.Flux() << (*tab_ddl_lier)(j);
      t.Relit();
    }
  }
  t.Mot(" =======================\n"
        "Coord t=0   : ");
  if (coord0 != nullptr) Coordonnees(t, *coord0, 16);
  t.Mot(", ");
  if (ExisteCoord1())
  {
    t.Mot("\nCoord a t   : ");
    Coordonnees(t, Coord1(), 16);
    t.Mot(", ");
  }
  if (coord2 != nullptr)
  {
    t.Mot("\nCoord a t+dt: ");
    Coordonnees(t, *coord2, 16);
    t.Mot(", ");
  }
  // The columns at 0 and t+dt appear only when their tables are filled. Both variations are taken
  // from the value at 0, not from one another: values 1, 1.5 and 2 at 0, t and t+dt print
  // variations 0.5 and 1.
  const bool a0 = tab_0.Taille() != 0, atdt = tab_tdt.Taille() != 0;
  t.Mot("\n");
  t.Entier(tab_ddl.Taille());
  t.Mot(" Ddl a ");
  if (a0) t.Mot("        <<0>> ");
  t.Mot("            <<t>> ( et variation) ");
  if (atdt) t.Mot("              <<tdt>> (et variation) : \n");
  for (int i = 1; i <= tab_ddl.Taille(); ++i)
  {
    const double vt = tab_ddl(i).Valeur();
    t.Mot(tab_ddl(i).Nom());
    t.Mot(" = ");
    if (a0)
    {
      t.Reel(tab_0(i), 16);
      t.Mot(", ");
    }
    t.Reel(vt, 16);
    t.Mot(" ");
    if (a0)
    {
      t.Mot("( ");
      t.Reel(vt - tab_0(i), 16);
      t.Mot("), ");
    }
    if (atdt)
    {
      t.Reel(tab_tdt(i), 16);
      t.Mot(" ");
    }
    if (a0 && atdt)
    {
      t.Mot("(");
      t.Reel(tab_tdt(i) - tab_0(i), 16);
      t.Mot(" );");
    }
    t.Mot("\n");
  }
  for (int i = 1; i <= tab_type_quel.Taille(); ++i)
  {
    t.Mot(tab_type_quel(i).EnuTypeQuelconque().NomPlein());
    t.Mot(" ");
    t.Flux() << *tab_type_quel(i).Const_Grandeur_pointee();
    t.Relit();
    t.Mot(" \n");
  }
  if (base_locale_0 != nullptr)
  {
    t.Mot("\n base_locale_0: ");
    t.Flux() << *base_locale_0;
    t.Relit();
  }
  if (base_locale_t != nullptr)
  {
    t.Mot("\n base_locale_t: ");
    t.Flux() << *base_locale_t;
    t.Relit();
  }
  if (base_locale != nullptr)
  {
    t.Mot("\n base_locale: ");
    t.Flux() << *base_locale;
    t.Relit();
  }
  t.Mot("\n");
}

// A missing number or an incomplete DOF makes the result false, and the tests go on so that all
// the problems are printed. A node without DOFs gets a warning but still passes.
bool Noeud::TestComplet() const
{
  bool ok = true;
  if (num_noeud == -3)
  {
    std::cout << "\n le numero du noeud n'est pas defini";
    ok = false;
  }
  if (num_Mail == -3)
  {
    std::cout << "\n le numero de maillage n'est pas defini";
    ok = false;
  }
  // This comes before the DOF tests, so the node is displayed for a missing number and not for an
  // incomplete DOF.
  if (!ok && ParaGlob::NiveauImpression() > 5) Affiche(0);
  if (tab_ddl.Taille() == 0)
    std::cout << "\n ***** warning : il n'y a pas de ddl rattache au noeud " << num_noeud
              << ", du maillage " << num_Mail;
  for (int i = 1; i <= tab_ddl.Taille(); ++i)
    if (!tab_ddl(i).TestComplet())
    {
      std::cout << "\n  probleme avec le ddl " << i << "du noeud " << num_noeud
                << ", du maillage " << num_Mail;
      ok = false;
    }
  return ok;
}

void Noeud::SchemaXML_Noeud(std::ostream& sort, Enum_IO_XML enu)
{
  // The type is written for XML_TYPE_GLOBAUX alone; other values write nothing. Equal minimum and
  // maximum lengths demand exactly 3 coordinates, and liste_de_reels must be defined elsewhere in
  // the same schema.
  if (enu != XML_TYPE_GLOBAUX) return;
  sort << "\n <!--  *************************** un noeud de maillage ***************************  -->"
       << "\n<xs:complexType name=\"Noeud\" >"
       << "\n    <xs:annotation>"
       << "\n      <xs:documentation> un numero et 3 coordonnees </xs:documentation>"
       << "\n    </xs:annotation>"
       << "\n    <xs:sequence>"
       << "\n        <xs:element name=\"numero\" type=\"xs:integer\" />"
       << "\n        <xs:element name=\"coordonnees\" >"
       << "\n            <xs:simpleType>"
       << "\n          \t <xs:restriction base=\"liste_de_reels\">"
       << "\n                <xs:minLength value=\"3\" />"
       << "\n                <xs:maxLength value=\"3\" />"
       << "\n              </xs:restriction>"
       << "\n            </xs:simpleType>"
       << "\n        </xs:element>"
       << "\n    </xs:sequence>"
       << "\n</xs:complexType>";
}
