// Reactions at the blocked unknowns and at the linear conditions, reaction torsors per
// reference, their global quantities and the report of the reactions.

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "conditions/LesCondLim.h"
#include "enums/EnumTypeQuelconque.h"
#include "enums/Enum_ddl.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceNE.h"
#include "tensors/ordre2/Tenseur.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace {

// Dimension of the torsors: that of the problem, one less in axisymmetry.
int DimTorseur() { return ParaGlob::Dimension() - (ParaGlob::AxiSymetrie() ? 1 : 0); }

// Component (1 to 3) of the force that a reaction of kind e carries, 0 for a kind that is
// no force. The explicit schemes and the relaxation solve for the accelerations (or the
// velocities): the reaction of a held node is then that of GAMMAi (or Vi), the force along i.
int ComposanteForce(Enum_ddl e)
{
  // The result is an offset within the family: V2 gives V2 - V1 + 1 = 2, GAMMA3 gives 3. A
  // displacement such as UX is in none of the three families and gives 0, so Reactions_blocages
  // renames it to a position before it records the reaction.
  const Enum_ddl f = PremierDdlFamille(e);
  if (f != X1 && f != V1 && f != GAMMA1) return 0;
  return e - f + 1;
}

// EnregistreComposantes and Publie_torseurs both build their names here, so what is registered and
// what is looked up are spelled alike. With nom "M_A", genre "_Re_" and c 2 the name is
// "tors_M_A_Re_2".
std::string NomComposante(const std::string& nom, const char* genre, int c)
{
  return "tors_" + nom + genre + std::to_string(c);
}

// 1-based position of cle in cles, 0 when absent.
int Position(const std::vector<Deux_String>& cles, const Deux_String& cle)
{
  // A linear search is enough for the few references of a calculation, and it keeps the keys in
  // order of first appearance, which is the torsor numbering itself.
  for (std::size_t k = 0; k < cles.size(); ++k)
    if (cles[k] == cle) return static_cast<int>(k) + 1;
  return 0;
}

// Registers the component names of a torsor that the global parameters do not know yet.
void EnregistreComposantes(const std::string& nom, int d)
{
  // A torsor of dimension d gets 2d scalars, d for the resultant and d for the moment: six names
  // in 3D, four in 2D. They must exist before Publie_torseurs runs, since that method updates them
  // and does not create them.
  ParaGlob& para = *ParaGlob::param;
  for (const char* genre : {"_Re_", "_Mo_"})
    for (int c = 1; c <= d; ++c)
    {
      const std::string n = NomComposante(nom, genre, c);
      // DimensionneTorseurs may run again, and a name can already be known; registering it a
      // second time is avoided by this test.
      if (para.GrandeurGlobal(n) != nullptr) continue;
      const TypeQuelconque_enum_etendu id =
          TypeQuelconque_enum_etendu::Ajout_un_TypeQuelconque_enum_etendu(COMP_TORSEUR_REACTION, n, SCALAIRE_DOUBLE);
      const Ddl_enum_etendu comp = Ddl_enum_etendu::RecupDdl_enum_etendu("comp_tors_reaction");
      // The quantity starts at 0 and stays so until the first publication of the torsors.
      TypeQuelconque q(id, X1, Grandeur_Ddl_etendu(Ddl_etendu(comp, 0.), n));
      para.Ajout_grandeur_consultable(&q, n);
    }
}

bool MemesChamps(const LesCondLim::ReactStoc& a, const LesCondLim::ReactStoc& b) { return a == b; }

// A condition on the nodes' positions, whether written with a displacement (UZ) or with
// the position it stands for (X3): its reactions are forces. The X items of a shell-edge
// tangent are the components of a vector, not held positions.
bool Tient_des_positions(const DdlLim& bloq)
{
  // The displacement test comes first, so a condition that holds a displacement counts even when
  // its type is TANGENTE_CL.
  if (bloq.Existe_ici_un_deplacement()) return true;
  if (bloq.TypeDeCL() == TANGENTE_CL) return false;
  const int dim = ParaGlob::Dimension();
  for (int i = 0; i < dim; ++i)
    if (bloq.Existe_ici_leDdl(static_cast<Enum_ddl>(X1 + i))) return true;
  return false;
}

}  // namespace

// ------------------------------------------------------------------ torsors

void LesCondLim::DimensionneTorseurs()
{
  // Numbers the torsors, blocked references first and linear conditions after, then builds the
  // tables both ways: condition to torsor (ttorBloq, ttorCLL) and torsor to conditions (ttRG,
  // ttRGCLL). The other methods rely on this numbering, so the two loops that follow cannot be
  // swapped.
  const int nb_bloq = tabBloq.Taille();
  ttorBloq.Change_taille(nb_bloq);
  const int d = DimTorseur();
  std::vector<Deux_String> cles;
  std::vector<std::string> noms_bloq, noms_CLL;
  // the torsor of key cle, added under nom when new
  auto Torseur = [&](const Deux_String& cle, const std::string& nom, std::vector<std::string>& noms) {
    // Conditions on the same reference of the same mesh share one torsor: if conditions 1 and 3
    // both hold reference A, the first creates torsor 1 and the third finds it again, so ttorBloq
    // is 1 for both.
    int pos = Position(cles, cle);
    if (pos == 0)
    {
      cles.push_back(cle);
      noms.push_back(nom);
      pos = static_cast<int>(cles.size());
    }
    return pos;
  };

  for (int j = 1; j <= nb_bloq; ++j)
  {
    const DdlLim& bloq = tabBloq(j);
    // 0 means that the condition feeds no torsor. Reactions_blocages still records its reactions
    // but adds them to no sum.
    ttorBloq(j) = 0;
    if (!Tient_des_positions(bloq)) continue;
    const std::string& R = bloq.NomRef();
    const std::string* M = bloq.NomMaillage();
    // Without a mesh name the reference name fills both halves of the key, and the torsor is named
    // by the reference alone. With one, the same reference name in two meshes gives two torsors.
    if (M != nullptr)
      ttorBloq(j) = Torseur(Deux_String(*M, R), *M + "_" + R, noms_bloq);
    else
      ttorBloq(j) = Torseur(Deux_String(R, R), R, noms_bloq);
  }

  const int nb_CLL = tab_iocondiline.Taille();
  ttorCLL.Change_taille(nb_CLL);
  for (int k = 1; k <= nb_CLL; ++k)
  {
    const I_O_Condilineaire& cll = tab_iocondiline(k);
    const Enum_ddl famille = PremierDdlFamille(cll.TypeEnu());
    // A relation between unknowns other than positions or displacements carries no force. Its
    // empty table makes the size test in ReacAvantCHrepere skip the torsor.
    if (famille != UX && famille != X1)
    {
      ttorCLL(k) = Tableau<int>();
      continue;
    }
    const Tableau<std::string>& associees = cll.ReferenceAssociees();
    const int n = associees.Taille();
    // Entry 1 is the main reference and entry p + 1 the associated reference p. A condition with
    // two associated references therefore has three entries, and may feed three torsors.
    ttorCLL(k) = Tableau<int>(n + 1, 0);
    const std::string* M = cll.NomMaillage();
    for (int p = 0; p <= n; ++p)
    {
      // The suffix keeps the torsor of a linear condition apart from that of a blocked condition
      // on the same reference: A and ACLL are two keys.
      const std::string R = (p == 0 ? cll.NomRef() : associees(p)) + "CLL";
      if (M != nullptr)
      {
        // An associated reference may belong to another mesh than the main one, hence a mesh name
        // read for each associated reference.
        const std::string& Mp = (p == 0) ? *M : cll.NomMaillageAssociees()(p);
        ttorCLL(k)(p + 1) = Torseur(Deux_String(Mp, R), Mp + "_" + R, noms_CLL);
      }
      else
        ttorCLL(k)(p + 1) = Torseur(Deux_String(R, R), R, noms_CLL);
    }
  }

  const int i = static_cast<int>(cles.size());
  // b is the number of blocked torsors and i the total. With 3 blocked torsors and 2 of linear
  // conditions, i = 5 and b = 3: torsors 1 to 3 are blocked ones, 4 and 5 belong to linear
  // conditions.
  const int b = i - static_cast<int>(noms_CLL.size());
  tab_torseurReac.Change_taille(i);
  for (int t = 1; t <= i; ++t)
  {
    TorseurReac& tr = tab_torseurReac(t);
    tr.existe = true;
    tr.resultante.Change_dim(d);
    tr.moment.Change_dim(d);
    // Change_dim comes before the zeroing, so that the components set to zero are those of the
    // final dimension.
    tr.Zero_init_torseur();
    tr.bloque_ou_CLL = (t <= b);
  }

  // Inverse tables, used by the report to find the reference of a torsor. Since a torsor is
  // created by a condition that then points to it, its list has at least one element, which is why
  // the report may take front() without a test.
  ttRG = Tableau<List_io<int> >(b);
  for (int n = 1; n <= nb_bloq; ++n)
    if (ttorBloq(n) != 0) ttRG(ttorBloq(n)).push_back(n);
  // Sized to the total i and not to the linear conditions alone, so it is indexed by the global
  // torsor number; the first b lists stay empty. The pair holds the condition and the entry in its
  // ttorCLL table.
  ttRGCLL = Tableau<List_io<DeuxEntiers> >(i);
  for (int k = 1; k <= nb_CLL; ++k)
    for (int p = 1; p <= ttorCLL(k).Taille(); ++p)
      if (ttorCLL(k)(p) != 0) ttRGCLL(ttorCLL(k)(p)).push_back(DeuxEntiers(k, p));

  tab_nom_tors_bloq.Change_taille(static_cast<int>(noms_bloq.size()));
  for (std::size_t k = 0; k < noms_bloq.size(); ++k) tab_nom_tors_bloq(static_cast<int>(k) + 1) = noms_bloq[k];
  tab_nom_tors_CLL.Change_taille(static_cast<int>(noms_CLL.size()));
  for (std::size_t k = 0; k < noms_CLL.size(); ++k) tab_nom_tors_CLL(static_cast<int>(k) + 1) = noms_CLL[k];

  // Done last, when the names are final. A name left out here would make Publie_torseurs fail at
  // the first computation of the reactions.
  for (const std::string& nom : noms_bloq) EnregistreComposantes(nom, d);
  for (const std::string& nom : noms_CLL) EnregistreComposantes(nom, d);
}

std::string LesCondLim::NomTorseur(int i) const
{
  // Torsor numbers run on from the blocked names to those of the linear conditions: with 3 blocked
  // names, torsor 4 is the first name of the second table.
  const int b = tab_nom_tors_bloq.Taille();
  return i <= b ? tab_nom_tors_bloq(i) : tab_nom_tors_CLL(i - b);
}

void LesCondLim::CalculTorseurReaction(TorseurReac& tr, const Noeud& noe, const ReactStoc& reac)
{
  // Adds one reaction to the torsor, so the caller zeroes the torsor beforehand and passes a given
  // reaction once. The moment is taken about the origin, with the node's coordinates at t+dt: it
  // is the cross product of the position and the force.
  const int d = DimTorseur();
  const double r = reac.ddl.Valeur();
  // A reaction that is no force gives c = 0; no branch below matches it and the torsor is left
  // unchanged.
  const int c = ComposanteForce(reac.ddl.Id_nom());
  Coordonnee& R = tr.resultante;
  Coordonnee& M = tr.moment;
  switch (d)
  {
    case 1:
      if (c == 1) R(1) += r;
      break;
    case 2:
    {
      // In 2D the moment has a single useful component, the one normal to the plane, kept in M(1):
      // x Fy - y Fx. A force of 10 along y at x = 2 adds 20, the same force along x at y = 3 takes
      // off 30.
      const double x = noe.Valeur_tdt(X1), y = noe.Valeur_tdt(X2);
      if (c == 1)
      {
        R(1) += r;
        M(1) -= r * y;
      }
      else if (c == 2)
      {
        R(2) += r;
        M(1) += r * x;
      }
      break;
    }
    case 3:
    {
      // The three branches are the columns of the cross product. A force r along x gives (0, z r,
      // -y r), along y (-z r, 0, x r), along z (y r, -x r, 0); a changed sign in one of them would
      // break the balance of moments.
      const double x = noe.Valeur_tdt(X1), y = noe.Valeur_tdt(X2), z = noe.Valeur_tdt(X3);
      if (c == 1)
      {
        R(1) += r;
        M(2) += r * z;
        M(3) -= r * y;
      }
      else if (c == 2)
      {
        R(2) += r;
        M(1) -= r * z;
        M(3) += r * x;
      }
      else if (c == 3)
      {
        R(3) += r;
        M(1) += r * y;
        M(2) -= r * x;
      }
      break;
    }
    default:
      break;
  }
}

void LesCondLim::Publie_torseurs(int debut, const Tableau<std::string>& noms) const
{
  // noms holds one family of torsors and debut is the global number of its first one: 1 for the
  // blocked references, the number of blocked names plus 1 for the linear conditions. The order of
  // noms must follow that of tab_torseurReac.
  ParaGlob& para = *ParaGlob::param;
  const int d = DimTorseur();
  for (int k = 1; k <= noms.Taille(); ++k)
  {
    const TorseurReac& tr = tab_torseurReac(debut + k - 1);
    for (int c = 1; c <= d; ++c)
      for (int g = 0; g < 2; ++g)
      {
        const std::string nom = NomComposante(noms(k), g == 0 ? "_Re_" : "_Mo_", c);
        // The check comes before the pointer is used just below. It holds when DimensionneTorseurs
        // has registered the names with the same dimension.
        KV_VERIF(para.GrandeurGlobal(nom) != nullptr,
                 "\n *** pb dans l'exportation de composantes de torseur  !! "
                     << " la variable globale  " << nom << ", n'est pas disponible, on ne peut pas continuer  "
                     << "\n LesCondLim::ReacAvantCHrepere(..." << std::flush);
        const double v = (g == 0 ? tr.resultante : tr.moment)(c);
        para.Mise_a_jour_grandeur_consultable(nom)->Grandeur_pointee()->Change_GrandeurNumOrdre(1, v);
      }
  }
}

// ------------------------------------------------------------------ reactions

// 0 for a reaction to a position (or to a kind without family), 1 to a velocity, 2 to an
// acceleration.
static int Famille_de_reaction(Enum_ddl e)
{
  // The result is used as an index into a table of three flags in Reactions_blocages, so a new
  // family here needs a larger table there.
  const Enum_ddl r = Vers_enum_reac(e);
  if (Meme_famille(r, R_V1))
    return 1;
  if (Meme_famille(r, R_GAMMA1))
    return 2;
  return 0;
}

void LesCondLim::Reaction_au_noeud(Noeud& noe, const ReactStoc& reac)
{
  // The node stores the reaction under the unknown that matches the blocked one, so the value of
  // the blocked unknown itself is not touched.
  const Enum_ddl e = Vers_enum_reac(reac.ddl.Id_nom());
  // The reaction unknown is created at the first computation, already fixed; later calls find it
  // and just change its value. The value is written at t+dt in both cases.
  if (!noe.Existe_ici(e))
  {
    Ddl dd(e, 0., LISIBLE_FIXE);
    noe.PlusDdl(dd);
  }
  else if (!noe.Ddl_fixe(e))
    // the fixed status counts: marked once, not at every computation
    noe.Change_fixe(e, true);
  noe.Change_val_tdt(e, reac.ddl.Valeur());
}

void LesCondLim::Reactions_blocages(const Vecteur* residu, LesMaillages* lesMail, LesReferences* lesRef,
                                    const Nb_assemb& nbAss, int cas)
{
  // Works in two stages: the conditions are first read into the work lists (releves, apports),
  // then the nodes, the torsors and the table reaction are updated from them. A null residu means
  // that the values are taken from those tabCondLim holds for this assembly.
  const int n = nbAss.n;
  releves.clear();
  positions_releves.clear();
  apports.clear();
  const int nb_bloq = tabBloq.Taille();
  for (int i = 1; i <= nb_bloq; ++i)
  {
    const DdlLim& bloq = tabBloq(i);
    const Reference& ref0 = lesRef->Trouve(bloq.NomRef(), bloq.NomMaillage());
    if (ref0.Indic() != 1) continue;  // only node references carry blocked unknowns
    const ReferenceNE& ref = static_cast<const ReferenceNE&>(ref0);
    // The size test covers a call made while the torsors are not dimensioned for this condition:
    // it then counts as feeding none.
    const int torseur = (i <= ttorBloq.Taille()) ? ttorBloq(i) : 0;
    const int nb_noeud = ref.Taille();
    const int nb_ddl = bloq.Taille();
    for (int j = 1; j <= nb_noeud; ++j)
    {
      Noeud& noe = lesMail->Noeud_LesMaille(ref.Nbmaille(), ref.Numero(j));
      // For a field, node j takes item j alone, so the condition needs an item for each node of
      // the reference. Otherwise each node takes all the items: with 10 nodes and 3 blocked
      // unknowns, 30 pairs are examined.
      const int premier = bloq.Champ() ? j : 1;
      const int dernier = bloq.Champ() ? j : nb_ddl;
      for (int k = premier; k <= dernier; ++k)
      {
        Ddl dd = bloq.ElemLim_const(k);
        // The assembly knows the position and not the displacement, so UY becomes X2 before the
        // search for the assembly position. It also lets ComposanteForce recognise a force.
        if (noe.Existe_ici(X1) && PremierDdlFamille(dd.Id_nom()) == UX) dd.Change_nom(UxyzXi(dd.Id_nom()));
        const Enum_ddl en = dd.Id_nom();
        // An unknown out of service, absent from the node or not a variable of the problem has no
        // equation here, hence no reaction.
        if (!dd.Service() || !noe.Existe_ici(en) || !noe.UneVariable(en)) continue;
        const Tableau<Enum_ddl>& combi = MemeCombinaison(cas, en);
        // of the kinds of one group that the case holds, the first is the force of the
        // torsor: a position, else its velocity, else its acceleration
        bool force_prise = false;
        for (int c = 1; c <= combi.Taille(); ++c)
        {
          const Enum_ddl f = combi(c);
          int p = noe.Pointeur_assemblage(f, n);
          // A kind without a position in this assembly, or out of service at the node, is passed
          // over before force_prise is set, so that the next kind of the group can still be the
          // force.
          if (p == -1 || !noe.En_service(f)) continue;
          const bool force = !force_prise;
          force_prise = true;
          // The table grows to the highest position met and is kept from one call to the next,
          // which avoids allocating and filling it at each computation.
          if (static_cast<std::size_t>(p) >= releve_de_position.size())
            releve_de_position.resize(static_cast<std::size_t>(p) + 1, 0);
          // 0 means not met yet, otherwise the 1-based rank in releves. Two conditions that hold
          // the same unknown, for instance at the corner of two references, thus give one
          // reaction.
          int& place = releve_de_position[static_cast<std::size_t>(p)];
          if (place == 0)
          {
            ReactStoc r;
            r.numMail = ref.Nbmaille();
            r.numNoeud = noe.Num_noeud();
            // each member of the group is its own reaction
            r.ddl = Ddl(f, residu != nullptr ? (*residu)(p) : tabCondLim(n).ValReact(p), dd.Retour_Fixe());
            r.casAss = n;
            releves.push_back(r);
            positions_releves.push_back(p);
            place = static_cast<int>(releves.size());
          }
          // Outside the test on place: a node shared by references A and B is recorded once but
          // contributes to the torsors of both. The rank stored is 0-based, hence place - 1.
          if (force && torseur != 0)
            apports.push_back({torseur, p, place - 1});
        }
      }
    }
  }
  // each (torsor, position) counts once, at its first occurrence
  apports_tries.assign(apports.begin(), apports.end());
  // The third number becomes the order of arrival, so after the sort the first of a group of
  // equals is the earliest. For (1,7), (2,7), (1,7) the sorted triples are (1,7,0), (1,7,2),
  // (2,7,1): contribution 2 is marked as repeated, and torsors 1 and 2 receive position 7 once
  // each.
  for (std::size_t k = 0; k < apports_tries.size(); ++k) apports_tries[k][2] = static_cast<int>(k);
  std::sort(apports_tries.begin(), apports_tries.end());
  apport_repete.assign(apports.size(), 0);
  for (std::size_t k = 1; k < apports_tries.size(); ++k)
    if (apports_tries[k][0] == apports_tries[k - 1][0] && apports_tries[k][1] == apports_tries[k - 1][1])
      apport_repete[static_cast<std::size_t>(apports_tries[k][2])] = 1;

  // The torsors of the linear conditions are zeroed too; ReacAvantCHrepere calls this method
  // before it adds to them and relies on it.
  for (int t = 1; t <= tab_torseurReac.Taille(); ++t)
    if (tab_torseurReac(t).existe) tab_torseurReac(t).Zero_init_torseur();

  // a calculation holding another kind of unknowns (the positions after the accelerations
  // of an explicit scheme, or the reverse) takes over: the reactions of the kinds it no
  // longer computes are not those of its state
  bool familles[3] = {false, false, false};
  // The old table reaction is still that of the previous call at this point. It must be read
  // before Change_taille below, or the nodes to clear would be lost.
  for (const ReactStoc& r : releves) familles[Famille_de_reaction(r.ddl.Id_nom())] = true;
  if (!releves.empty())
    for (int k = 1; k <= reaction.Taille(); ++k)
    {
      const ReactStoc& r = reaction(k);
      // The numbers come from an earlier computation, so they are checked against the present
      // meshes before the node is fetched.
      if (familles[Famille_de_reaction(r.ddl.Id_nom())] || r.numMail < 1 || r.numMail > lesMail->NbMaillage() ||
          r.numNoeud < 1 || r.numNoeud > lesMail->Nombre_noeud(r.numMail))
        continue;
      Noeud& noe = lesMail->Noeud_LesMaille(r.numMail, r.numNoeud);
      const Enum_ddl e = Vers_enum_reac(r.ddl.Id_nom());
      if (noe.Existe_ici(e))
        noe.Change_val_tdt(e, 0.);
    }
  reaction.Change_taille(static_cast<int>(releves.size()));
  for (std::size_t k = 0; k < releves.size(); ++k)
  {
    reaction(static_cast<int>(k) + 1) = releves[k];
    Noeud& noe = lesMail->Noeud_LesMaille(releves[k].numMail, releves[k].numNoeud);
    Reaction_au_noeud(noe, releves[k]);
  }
  for (std::size_t k = 0; k < apports.size(); ++k)
  {
    // The contributions are added in their order of arrival and not in sorted order; the sort
    // serves to find the repeats.
    if (apport_repete[k] != 0) continue;
    const ReactStoc& r = releves[static_cast<std::size_t>(apports[k][2])];
    CalculTorseurReaction(tab_torseurReac(apports[k][0]), lesMail->Noeud_LesMaille(r.numMail, r.numNoeud), r);
  }
  // the positions met are cleared for the next call
  for (int p : positions_releves) releve_de_position[static_cast<std::size_t>(p)] = 0;
  Publie_torseurs(1, tab_nom_tors_bloq);
}

void LesCondLim::ReacAvantCHrepere(Vecteur& residu, LesMaillages* lesMail, LesReferences* lesRef,
                                   const Nb_assemb& nbAss, int cas)
{
  // A relation's reactions are its multiplier times its coefficients, the multiplier read at
  // the unknown it eliminates, where nothing else acts. At its other unknowns the residual
  // also carries the supports and the other relations there: the supports' part is the
  // residual less the relations'. (Where an eliminated unknown is another relation's unknown
  // too, the multipliers cannot be read apart: each position reports its whole residual once.)
  const int n = nbAss.n;
  std::map<int, double> parts;  // position -> reaction of the relations there
  std::set<int> eliminees;
  std::vector<double> multiplicateurs;  // per relation built, in order
  bool separables = true;
  for (int m = 1; m <= tab_CLinApplique.Taille() && separables; ++m)
  {
    Tableau<Condilineaire>& relations = tab_CLinApplique(m);
    for (int l = 1; l <= relations.Taille() && separables; ++l)
    {
      Condilineaire& rel = relations(l);
      // The same test is repeated in the second pass below. Both passes must skip the same
      // relations, since the multipliers are then read back by rank.
      if (rel.Iddl() < 0 || rel.TabNoeud().Taille() == 0) continue;
      // Sets the assembly positions for this assembly, so it comes before Pt_t() is read.
      rel.ConditionPourPointeursAssemblage(nbAss);
      const Tableau<int>& pt = rel.Pt_t();
      const Vecteur& val = rel.Val();
      // The multiplier needs a usable divisor, and a position eliminated by two relations would
      // mix two multipliers. insert() reports that second case by returning false.
      separables = val(1) != 0. && std::isfinite(val(1)) && eliminees.insert(pt(1)).second;
      if (!separables) break;
      // With coefficients 2 and -1 and a residual of 10 at the eliminated unknown, lambda = 5 and
      // the relation's reaction at the other unknown is -5. Several relations on that unknown add
      // up in parts.
      const double lambda = residu(pt(1)) / val(1);
      multiplicateurs.push_back(lambda);
      for (int r = 2; r <= pt.Taille(); ++r)
        if (val(r) != 0.) parts[pt(r)] += lambda * val(r);
    }
  }
  for (const auto& q : parts)
    if (eliminees.count(q.first) != 0) separables = false;
  std::vector<std::pair<int, double> > gardes;
  if (separables)
    for (const auto& q : parts)
    {
      // The residual is changed just for the call to Reactions_blocages. In the example above, a
      // residual of 3 at the second unknown leaves 3 - (-5) = 8 for the supports.
      gardes.emplace_back(q.first, residu(q.first));
      residu(q.first) -= q.second;
    }
  tempsCL.Mise_en_route_du_comptage();
  Reactions_blocages(&residu, lesMail, lesRef, nbAss, cas);
  tempsCL.Arret_du_comptage();
  // Restored from the saved values, which gives back the exact numbers where adding the parts
  // again could round. The caller and the loops below need the whole residual.
  for (const auto& g : gardes) residu(g.first) = g.second;

  tempsCLL.Mise_en_route_du_comptage();
  std::set<int> rapportees;
  // This local list hides the member of the same name that Reactions_blocages has just filled; the
  // two are independent.
  std::vector<ReactStoc> releves;
  std::vector<DeuxEntiers> paires;  // (linear condition, node of the relation)
  std::vector<int> positions;       // assembly position of each reaction
  std::size_t k_rel = 0;
  for (int m = 1; m <= tab_CLinApplique.Taille(); ++m)
  {
    Tableau<Condilineaire>& relations = tab_CLinApplique(m);
    for (int l = 1; l <= relations.Taille(); ++l)
    {
      Condilineaire& rel = relations(l);
      // a relation left unbuilt (a node out of service, or a stop while they were built)
      if (rel.Iddl() < 0 || rel.TabNoeud().Taille() == 0) continue;
      rel.ConditionPourPointeursAssemblage(nbAss);
      const Tableau<int>& pt = rel.Pt_t();
      const Vecteur& val = rel.Val();
      const Tableau<Noeud*>& noeuds = rel.TabNoeud();
      // The positions are grouped by node, the same number for each. With 6 positions and 3 nodes
      // there are 2 per node, and r = 5 belongs to node (5 - 1) / 2 + 1 = 3.
      const int par_noeud = pt.Taille() / noeuds.Taille();
      // Advances once per relation kept, whatever its number of unknowns, to stay in step with the
      // first pass.
      const double lambda = separables ? multiplicateurs[k_rel++] : 0.;
      for (int r = 1; r <= pt.Taille(); ++r)
      {
        if (val(r) == 0.) continue;  // a NaN is not 0
        // When the parts cannot be told apart, the whole residual is reported at the first
        // relation that meets the position; reporting it again would count it twice in the
        // torsors.
        if (!separables && rapportees.count(pt(r)) != 0) continue;
        const int p = (r - 1) / par_noeud + 1;
        ReactStoc rs;
        rs.numMail = noeuds(p)->Num_Mail();
        rs.numNoeud = noeuds(p)->Num_noeud();
        // At the eliminated unknown the residual is itself the relation's reaction. At the others
        // the relation's share is the multiplier times the coefficient, not the residual, which
        // also holds what the supports carry.
        rs.ddl = Ddl(rel.Tab_Enum()(r), separables && r > 1 ? lambda * val(r) : residu(pt(r)), HS_LISIBLE_LIBRE);
        rs.casAss = n;
        releves.push_back(rs);
        // The second number selects an entry of ttorCLL for condition m. Without references the
        // rank of the node in the relation is used in its place.
        paires.emplace_back(m, lesRef != nullptr ? RefDeRelation(*lesRef, m, l, rel, p) : p);
        positions.push_back(pt(r));
        rapportees.insert(pt(r));
      }
    }
  }
  reaction_CLin.Change_taille(static_cast<int>(releves.size()));
  for (std::size_t k = 0; k < releves.size(); ++k)
  {
    const ReactStoc& rs = releves[k];
    reaction_CLin(static_cast<int>(k) + 1) = rs;
    Noeud& noe = lesMail->Noeud_LesMaille(rs.numMail, rs.numNoeud);
    // the node's reaction is the whole of what holds it there
    ReactStoc total(rs);
    // The node receives the whole residual while the torsor below receives the relation's share: 3
    // and -5 in the example above. This also replaces the supports' part that Reactions_blocages
    // may have written at the same node.
    total.ddl.Valeur() = residu(positions[k]);
    Reaction_au_noeud(noe, total);
    const Tableau<int>& tors = ttorCLL(paires[k].un);
    const int p = paires[k].deux;
    // Covers both the empty table of a condition that carries no force and a rank beyond the
    // references of the condition.
    if (p <= tors.Taille() && tors(p) != 0) CalculTorseurReaction(tab_torseurReac(tors(p)), noe, rs);
  }
  Publie_torseurs(tab_nom_tors_bloq.Taille() + 1, tab_nom_tors_CLL);
  tempsCLL.Arret_du_comptage();
}

void LesCondLim::CalculReaction(LesMaillages* lesMail, LesReferences* lesRef, const Nb_assemb& nbAss, int cas)
{
  tempsCL.Mise_en_route_du_comptage();
  // Without a residual the relations are not examined: the blocked unknowns alone are updated
  // here, and reaction_CLin keeps its content.
  Reactions_blocages(nullptr, lesMail, lesRef, nbAss, cas);
  tempsCL.Arret_du_comptage();
}

void LesCondLim::ReacApresCHrepere(Vecteur& residu, LesMaillages* lesMail, LesReferences* /*lesRef*/,
                                   const Nb_assemb& nbAss, int /*cas*/)
{
  // Reads the residual again at the positions of the reactions already listed, so
  // Reactions_blocages must have filled reaction before. The result goes to its own table; neither
  // the nodes, the torsors nor reaction change.
  const int n = nbAss.n;
  std::vector<ReactStoc> releves;
  for (int k = 1; k <= reaction.Taille(); ++k)
  {
    const ReactStoc& r = reaction(k);
    if (r.casAss != n) continue;
    ReactStoc copie(r);
    const Noeud& noe = lesMail->Noeud_LesMaille(r.numMail, r.numNoeud);
    copie.ddl.Valeur() = residu(noe.Pointeur_assemblage(r.ddl.Id_nom(), n));
    releves.push_back(copie);
  }
  for (int m = 1; m <= tab_CLinApplique.Taille(); ++m)
  {
    const Tableau<Condilineaire>& relations = tab_CLinApplique(m);
    for (int l = 1; l <= relations.Taille(); ++l)
    {
      const Condilineaire& rel = relations(l);
      // The positions are not computed again here, so a relation last set for another assembly is
      // skipped: its positions would point elsewhere in this residual.
      if (rel.Iddl() < 0 || rel.CasAssemb().n != n) continue;
      ReactStoc rs;
      rs.numMail = rel.Noe()->Num_Mail();
      rs.numNoeud = rel.Noe()->Num_noeud();
      // For a relation the eliminated unknown alone is kept, the first of its table.
      rs.ddl = Ddl(rel.Tab_Enum()(1), residu(rel.Pt_t()(1)), HS_LISIBLE_LIBRE);
      rs.casAss = rel.CasAssemb().n;
      releves.push_back(rs);
    }
  }
  reactionApresCHrepere.Change_taille(static_cast<int>(releves.size()));
  for (std::size_t k = 0; k < releves.size(); ++k) reactionApresCHrepere(static_cast<int>(k) + 1) = releves[k];
}

// ------------------------------------------------------------------ report and lists

namespace {

// The label of the assembly a reaction comes from names its kind, as a calculation alone
// numbers it: 1 for positions, 2 velocities, 3 accelerations (the parts of a combination
// number theirs in turn).
int RangAssemblage(Enum_ddl ddl)
{
  const Enum_ddl famille = PremierDdlFamille(ddl);
  if (famille == GAMMA1)
    return 3;
  if (famille == V1)
    return 2;
  return 1;
}

void EcritReaction(std::ostream& sort, const LesCondLim::ReactStoc& r)
{
  // The stored value is printed with its sign reversed, whereas the torsors and the vectors of
  // section 4 are printed with the stored sign.
  sort << "\ncas assemb " << RangAssemblage(r.ddl.Id_nom()) << "  maillage " << r.numMail << ", noeud " << r.numNoeud
       << ", ddl = " << Nom_ddl(r.ddl.Id_nom()) << ", valeur = " << -r.ddl.Valeur();
}

}  // namespace

void LesCondLim::Affiche_reaction(std::ostream& sort, const LesMaillages* lesMail) const
{
  sort << "\n=========================================================================="
       << "\n    sortie des efforts generes par l'exterieur sur les noeuds  "
       << "\n==========================================================================\n"
       << "\n\n 1)    les reactions individuelles  \n ";
  std::vector<ReactStoc> tries;
  for (int k = 1; k <= reaction.Taille(); ++k) tries.push_back(reaction(k));
  // std::unique removes neighbours only, hence the sort before it. It works on a copy, so the
  // order of reaction, which other methods read, is kept.
  std::stable_sort(tries.begin(), tries.end());
  tries.erase(std::unique(tries.begin(), tries.end(), MemesChamps), tries.end());
  for (const ReactStoc& r : tries) EcritReaction(sort, r);

  sort << "\n\n\n=========================================================================="
       << "\n 2)    les torseurs globaux "
       << "\n==========================================================================\n";
  const int d = DimTorseur();
  const int nbdig = ParaGlob::NbdigdoCA();
  for (int j = 1; j <= tab_torseurReac.Taille(); ++j)
  {
    const TorseurReac& tr = tab_torseurReac(j);
    if (!tr.existe) continue;
    sort << "\n";
    if (tr.bloque_ou_CLL)
    {
      // The conditions of one torsor share reference and mesh, so the first one is enough to name
      // it.
      const DdlLim& c = tabBloq(ttRG(j).front());
      if (c.NomMaillage() != nullptr) sort << " nom_maillage " << *c.NomMaillage();
      sort << " nom_ref " << c.NomRef();
    }
    else
    {
      const DeuxEntiers& kp = ttRGCLL(j).front();
      const I_O_Condilineaire& c = tab_iocondiline(kp.un);
      // Entry 1 is the condition's own reference and entry 2 the first associated one, hence the -
      // 1.
      const std::string& nom_ref = kp.deux == 1 ? c.NomRef() : c.ReferenceAssociees()(kp.deux - 1);
      if (c.NomMaillage() != nullptr)
        sort << " nom_maillage " << (kp.deux == 1 ? *c.NomMaillage() : c.NomMaillageAssociees()(kp.deux - 1));
      sort << " nom_ref " << nom_ref << "_CLL ";
    }
    sort << "\n   F= ";
    tr.resultante.Affiche(sort, nbdig);
    // In 2D the single component M(1) is written as a number; in 1D there is no moment to write.
    if (d == 2)
      sort << "\n   M=" << std::setprecision(nbdig) << tr.moment(1);
    else if (d == 3)
    {
      sort << "\n   M=";
      tr.moment.Affiche(sort, nbdig);
    }
  }

  sort << "\n\n\n=========================================================================="
       << "\n 3)    les reactions dues aux conditions lineaires "
       << "\n==========================================================================\n";
  for (int k = 1; k <= reaction_CLin.Taille(); ++k) EcritReaction(sort, reaction_CLin(k));

  sort << "\n=========================================================================="
       << "\n 4)   sortie sous forme de force des efforts de l'exterieur sur les noeuds  "
       << "\n=========================================================================="
       << "\n     les reactions sont ordonnees et sous forme de vecteurs avec 3 composantes  \n ";
  const int nb_mail = lesMail != nullptr ? lesMail->NbMaillage() : nb_maillage;
  for (int im = 1; im <= nb_mail; ++im)
  {
    std::vector<ReactStoc> du_maillage;
    for (int k = 1; k <= reaction.Taille(); ++k)
      if (reaction(k).numMail == im) du_maillage.push_back(reaction(k));
    // The grouping below needs the reactions of a node side by side, which this sort provides.
    std::stable_sort(du_maillage.begin(), du_maillage.end());
    // per node with a force reaction: its number and its force, from the reactions of the
    // positions, else of the velocities, else of the accelerations (as in the torsors)
    std::vector<std::pair<int, Coordonnee> > forces;
    // a marks the start of a node's group and b its end, one past the last. The first pass over
    // the group chooses the family, the second fills the force from that family alone.
    for (std::size_t a = 0; a < du_maillage.size();)
    {
      std::size_t b = a;
      Enum_ddl famille = NU_DDL;
      for (; b < du_maillage.size() && du_maillage[b].numNoeud == du_maillage[a].numNoeud; ++b)
      {
        const Enum_ddl e = du_maillage[b].ddl.Id_nom();
        // The comparison relies on the order of the enumeration, positions before velocities
        // before accelerations. A node with reactions on X1, X2 and V1 keeps the family X1, and
        // the reaction on V1 is not mixed into its force.
        if (ComposanteForce(e) != 0 && (famille == NU_DDL || PremierDdlFamille(e) < famille))
          famille = PremierDdlFamille(e);
      }
      // A node whose reactions are no forces is left out of the lists, so the number of forces can
      // be less than that of the nodes with a reaction.
      if (famille != NU_DDL)
      {
        // Three components whatever the dimension of the problem, as the heading of the section
        // announces.
        Coordonnee f(3);
        for (std::size_t k = a; k < b; ++k)
        {
          const Enum_ddl e = du_maillage[k].ddl.Id_nom();
          if (PremierDdlFamille(e) == famille) f(ComposanteForce(e)) = du_maillage[k].ddl.Valeur();
        }
        forces.emplace_back(du_maillage[a].numNoeud, f);
      }
      a = b;
    }
    sort << "\n # pour information la ref des noeuds concernes\n "
         << "\n # nom_mail= " << (lesMail != nullptr ? lesMail->NomMaillage(im) : std::string())
         << "\n# N_list_noe_en_react ";
    for (std::size_t k = 0; k < forces.size(); ++k)
    {
      sort << forces[k].first << " ";
      if ((k + 1) % 21 == 0) sort << "\n";
    }
    sort << "\n\n # --- les (" << forces.size() << ") forces \n";
    for (const std::pair<int, Coordonnee>& f : forces)
    {
      sort << f.first << "   ";
      f.second.Affiche(sort, nbdig);
      sort << "\n";
    }
  }
}

Tableau<List_io<String_et_entier> > LesCondLim::TabListTorseurReaction(const LesMaillages& lesMail) const
{
  Tableau<List_io<String_et_entier> > listes(lesMail.NbMaillage());
  for (int j = 1; j <= tab_torseurReac.Taille(); ++j)
  {
    const TorseurReac& tr = tab_torseurReac(j);
    if (!tr.existe) continue;
    if (tr.bloque_ou_CLL)
    {
      const DdlLim& c = tabBloq(ttRG(j).front());
      // A condition without a mesh name is placed in the list of mesh 1.
      const int im = c.NomMaillage() != nullptr ? lesMail.NumMaillage(*c.NomMaillage()) : 1;
      // The number stored with the name is the global torsor number, the one NomTorseur expects,
      // and not a rank within the mesh.
      listes(im).push_back(String_et_entier(c.NomRef(), j));
    }
    else
    {
      const DeuxEntiers& kp = ttRGCLL(j).front();
      const I_O_Condilineaire& c = tab_iocondiline(kp.un);
      const std::string& nom_ref = kp.deux == 1 ? c.NomRef() : c.ReferenceAssociees()(kp.deux - 1);
      int im = 1;
      if (c.NomMaillage() != nullptr)
        im = lesMail.NumMaillage(kp.deux == 1 ? *c.NomMaillage() : c.NomMaillageAssociees()(kp.deux - 1));
      listes(im).push_back(String_et_entier(nom_ref + "_CLL", j));
    }
  }
  return listes;
}

Tableau<List_io<Ddl_enum_etendu> > LesCondLim::Les_type_de_ddl_en_reaction() const
{
  // the meshes known, or at least those of the stored reactions
  int nb_mail = nb_maillage;
  // The largest mesh number met sizes the table, so the indexing below stays in range even when
  // nb_maillage is smaller.
  for (int k = 1; k <= reaction.Taille(); ++k) nb_mail = std::max(nb_mail, reaction(k).numMail);
  Tableau<List_io<Ddl_enum_etendu> > listes(nb_mail);
  for (int k = 1; k <= reaction.Taille(); ++k)
  {
    const Ddl_enum_etendu e(reaction(k).ddl.Id_nom(), "-");
    List_io<Ddl_enum_etendu>& l = listes(reaction(k).numMail);
    if (!Ddl_enum_etendu::Existe_dans_la_liste(l, e)) l.push_back(e);
  }
  return listes;
}

// ------------------------------------------------------------------ values at a node

namespace {

// Positions of the node at the time; false for a time other than 0, t, t+dt.
bool Positions(const Noeud& noe, Enum_dure temps, Coordonnee& x)
{
  switch (temps)
  {
    case TEMPS_0:
      x = noe.Coord0();
      return true;
    case TEMPS_t:
      x = noe.Coord1();
      return true;
    case TEMPS_tdt:
      // The position at t+dt is reached through a pointer, so the node must hold its coordinates
      // at that time.
      x = *noe.Coord2();
      return true;
  }
  return false;
}

// Displacement of the node at the time (zero at 0); false for another time.
bool Deplacement(const Noeud& noe, Enum_dure temps, Coordonnee& u)
{
  // u first receives the position, then the initial position is taken off; at time 0 the
  // difference is zero.
  if (!Positions(noe, temps, u)) return false;
  u -= noe.Coord0();
  return true;
}

double ValeurDdl(const Noeud& noe, Enum_dure temps, Enum_ddl e)
{
  switch (temps)
  {
    case TEMPS_0:
      return noe.Valeur_0(e);
    case TEMPS_t:
      return noe.Valeur_t(e);
    case TEMPS_tdt:
      return noe.Valeur_tdt(e);
  }
  return 0.;
}

}  // namespace

void LesCondLim::Arret_comptages()
{
  // Each counter is stopped only if it runs, so this can be called from any point, whether or not
  // a computation was being timed.
  if (tempsCL.Comptage_en_cours()) tempsCL.Arret_du_comptage();
  if (tempsCLL.Comptage_en_cours()) tempsCLL.Arret_du_comptage();
}

Tableau<double> LesCondLim::Valeur_multi_interpoler_ou_calculer(const Noeud& noe, Enum_dure temps,
                                                                const List_io<Ddl_enum_etendu>& li)
{
  KV_VERIF(temps == TEMPS_0 || temps == TEMPS_t || temps == TEMPS_tdt,
           "\nErreur : valeur incorrecte du type Enum_dure !\n"
               << "\nLesCondLim::Valeur_multi_interpoler_ou_calculer(.. \n");
  // Looked up by name once, at the first call, then kept for the later ones.
  static const Ddl_enum_etendu x_t = Ddl_enum_etendu::RecupDdl_enum_etendu("X1_t");
  static const Ddl_enum_etendu x_t0 = Ddl_enum_etendu::RecupDdl_enum_etendu("X1_t0");
  Tableau<double> tab(static_cast<int>(li.size()));
  int k = 0;
  Coordonnee x;
  for (const Ddl_enum_etendu& ide : li)
  {
    ++k;
    const Enum_ddl e = ide.Enum();
    if (ide.Nom_vide() && PremierDdlFamille(e) == X1)
    {
      // Positions are read from the node's coordinates and not from its unknowns, so they are
      // available at a node whose position is not an unknown. X2 gives component 2.
      Positions(noe, temps, x);
      tab(k) = x(e - X1 + 1);
    }
    else if (ide.Nom_vide() && PremierDdlFamille(e) == UX)
    {
      Deplacement(noe, temps, x);
      tab(k) = x(e - UX + 1);
    }
    else if (!ide.Nom_vide() && Ddl_enum_etendu::PremierDdlEnumEtenduFamille(ide) == x_t)
      tab(k) = noe.Coord1()(e - X1 + 1);
    else if (!ide.Nom_vide() && Ddl_enum_etendu::PremierDdlEnumEtenduFamille(ide) == x_t0)
      tab(k) = noe.Coord0()(e - X1 + 1);
    else if (!ide.Nom_vide())
    {
      std::cout << "\n cas de ddl actuellement non traite " << "\n pas de ddl " << ide.Nom() << " au noeud "
                << noe.Num_noeud() << " du maillage " << noe.Num_Mail()
                << "\n ou cas non implante pour l'instant, on retourne 0"
                << "\n LesCondLim::Valeur_multi_interpoler_ou_calculer(.. ";
      // The entry is filled with 0 rather than skipped, so the results stay aligned with the items
      // of li.
      tab(k) = 0.;
    }
    else
      tab(k) = ValeurDdl(noe, temps, e);
  }
  LibereTenseur();
  return tab;
}

void LesCondLim::Valeurs_Tensorielles_interpoler_ou_calculer(const Noeud& noe, Enum_dure temps,
                                                             List_io<TypeQuelconque>& li)
{
  const char* fonction = "\nLesCondLim::Valeurs_Tensorielles_interpoler_ou_calculer(.. \n";
  // stops the run after the counters, with the message streamed into it
  auto Arret = [this](const std::string& message) {
    Arret_comptages();
    KV_ARRET(message);
  };
  for (TypeQuelconque& q : li)
  {
    const EnumTypeQuelconque base = q.EnuTypeQuelconque().EnumTQ();
    // Null when the quantity asked for does not hold coordinates. The checks below are still made,
    // but nothing is stored.
    Grandeur_coordonnee* g = dynamic_cast<Grandeur_coordonnee*>(q.Grandeur_pointee());
    switch (base)
    {
      case POSITION_GEOMETRIQUE:
      case POSITION_GEOMETRIQUE_t:
      case POSITION_GEOMETRIQUE_t0:
      case DEPLACEMENT:
      {
        // The two dated kinds impose their time, the current position and the displacement follow
        // temps. So POSITION_GEOMETRIQUE_t gives the position at t even when temps is TEMPS_tdt.
        const Enum_dure t = base == POSITION_GEOMETRIQUE_t ? TEMPS_t : (base == POSITION_GEOMETRIQUE_t0 ? TEMPS_0 : temps);
        Coordonnee x;
        const bool ok = base == DEPLACEMENT ? Deplacement(noe, t, x) : Positions(noe, t, x);
        if (!ok) Arret(std::string("\nErreur : valeur incorrecte du temps !\n") + fonction);
        if (g != nullptr) g->ConteneurCoordonnee() = x;
        break;
      }
      case VITESSE:
      case ACCELERATION:
      {
        const bool vitesse = base == VITESSE;
        const Enum_ddl premier = vitesse ? V1 : GAMMA1;
        // The first component stands for the whole vector: a node that has V1 is expected to have
        // one velocity per dimension.
        if (!noe.Existe_ici(premier))
          Arret(std::string(vitesse ? "\nErreur : la vitesse n'existe pas au noeud "
                                    : "\nErreur : l'acceleration n'existe pas au noeud ") +
                std::to_string(noe.Num_noeud()) + " du maillage " + std::to_string(noe.Num_Mail()) + fonction);
        const int dim = ParaGlob::Dimension();
        Coordonnee v(dim);
        // The components follow each other in the enumeration: for a velocity, i = 2 reads V1 + 1,
        // that is V2.
        for (int i = 1; i <= dim; ++i) v(i) = ValeurDdl(noe, temps, static_cast<Enum_ddl>(premier + i - 1));
        if (g != nullptr) g->ConteneurCoordonnee() = v;
        break;
      }
      case FORCE_GENE_EXT:
      case FORCE_GENE_INT:
      case FORCE_GENE_TOT:
      case RESIDU_GLOBAL:
      case VECT_PRESSION:
      case VECT_FORCE_VOLUM:
      case VECT_DIR_FIXE:
      case VECT_SURF_SUIV:
      case VECT_HYDRODYNA_Fn:
      case VECT_HYDRODYNA_Ft:
      case VECT_HYDRODYNA_T:
      case VECT_LINE:
      case VECT_LINE_SUIV:
      case VECT_REAC:
      case VECT_REAC_N:
      case FORCE_CONTACT:
      {
        if (!noe.Existe_ici(q.EnuTypeQuelconque()))
          Arret("\nErreur : " + q.EnuTypeQuelconque().NomPlein() + " n'existe pas au noeud " +
                std::to_string(noe.Num_noeud()) + " du maillage " + std::to_string(noe.Num_Mail()) + fonction);
        // These vectors are copied as the node stores them, so temps plays no part in this case.
        const Grandeur_coordonnee* attachee =
            dynamic_cast<const Grandeur_coordonnee*>(noe.Grandeur_quelconque(q.EnuTypeQuelconque()).Const_Grandeur_pointee());
        if (g != nullptr && attachee != nullptr) g->ConteneurCoordonnee() = attachee->ConteneurCoordonnee_const();
        break;
      }
      default:
        // Reset, so that the caller does not take a value left from an earlier use for a result.
        // The run goes on, with a warning that depends on the print level.
        if (q.Grandeur_pointee() != nullptr) q.Grandeur_pointee()->InitParDefaut();
        if (ParaGlob::NiveauImpression() >= 1)
          std::cout << "\nWarning : attention cas non traite: " << q.EnuTypeQuelconque().NomPlein() << "!\n";
        if (ParaGlob::NiveauImpression() > 5)
          std::cout << "\n LesCondLim::Valeurs_Tensorielles_interpoler_ou_calculer(.... ";
        break;
    }
  }
  LibereTenseur();
}

// ------------------------------------------------------------------ torsor text form

std::ostream& operator<<(std::ostream& sort, const LesCondLim::TorseurReac& t)
{
  // The form is the keyword, the flag as 0 or 1, then the resultant and the moment, in the order
  // that the reading operator expects. bloque_ou_CLL is not written: DimensionneTorseurs sets it
  // from the conditions.
  sort << " TorseurReac " << (t.existe ? 1 : 0) << " " << t.resultante << " " << t.moment << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, LesCondLim::TorseurReac& t)
{
  std::string mot;
  ent >> mot;
  // The keyword is checked before anything is stored, so a misplaced read is reported here and not
  // taken for numbers.
  if (mot != "TorseurReac") SortieMotInattendu(mot, "TorseurReac");
  int existe = 0;
  ent >> existe >> t.resultante >> t.moment;
  t.existe = existe != 0;
  return ent;
}
