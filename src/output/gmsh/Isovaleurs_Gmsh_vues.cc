// Isovaleurs_Gmsh: execution of the order at an output increment and the views in the
// $NodeData format (one value set per node, node numbers of the mesh file).

#include <fstream>
#include <iomanip>
#include <iostream>
#include <vector>

#include "algorithms/Algori.h"
#include "contact/LesContacts.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/VariablesTemps.h"
#include "geometry/BaseH.h"
#include "geometry/Vecteur.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "output/gmsh/Isovaleurs_Gmsh.h"
#include "output/gmsh/Isovaleurs_Gmsh_vues_outils.h"
#include "output/gmsh/Mail_initiale_Gmsh.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/Tab_Grandeur_BaseH.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace isogmsh {

// Replaces double quotes, backslashes and control characters by underscores, one for one, so a"b
// becomes a_b. The view name is written between double quotes on one line of the header, where a
// quote or a line break would cut the string short and shift what follows.
std::string NomPourGmsh(const std::string& nom)
{
  std::string r = nom;
  // The cast to unsigned char matters where char is signed: an accented byte such as 0xE9 would be
  // negative, pass the test below 32 and be replaced, whereas as 233 it is kept.
  for (char& c : r)
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 32 || c == 127)
      c = '_';
  return r;
}

// Finds the result stream of one quantity from its output name, which is first turned into the
// form usable as a file name. The callers test the result for null and skip the quantity, so no
// header is started for it.
std::ostream* FluxResultat(UtilLecture& entreePrinc, const std::string& nom)
{
  std::string sur;
  if (!Algori::Nom_grandeur_Gmsh_sur(nom, sur))
    return nullptr;  // refused as a file name: the caller opened no file for it
  return entreePrinc.Sort_resultat_Gmsh(sur);
}

// Copies the flags into a vector because the callers look them up by rank and a list gives no
// indexed access. An empty list gives an empty vector, which the callers read as "not chosen" for
// any rank.
std::vector<bool> Drapeaux(const List_io<bool>& li)
{
  return std::vector<bool>(li.begin(), li.end());
}

// Gives the number of entries of a table quantity, which is the number of views drawn from it. A
// cast to a pointer gives null when the class differs, so the tests fall through until one
// matches.
int TailleTableau(const TypeQuelconque::Grandeur& g)
{
  if (auto t = dynamic_cast<const Tab_Grandeur_scalaire_double*>(&g)) return t->Taille();
  if (auto t = dynamic_cast<const Tab_Grandeur_scalaire_entier*>(&g)) return t->Taille();
  if (auto t = dynamic_cast<const Tab_Grandeur_Ddl_etendu*>(&g)) return t->Taille();
  if (auto t = dynamic_cast<const Tab_Grandeur_TenseurHH*>(&g)) return t->Taille();
  if (auto t = dynamic_cast<const Tab_Grandeur_TenseurBB*>(&g)) return t->Taille();
  if (auto t = dynamic_cast<const Tab_Grandeur_TenseurBH*>(&g)) return t->Taille();
  if (auto t = dynamic_cast<const Tab_Grandeur_TenseurHB*>(&g)) return t->Taille();
  if (auto t = dynamic_cast<const Tab_Grandeur_Coordonnee*>(&g)) return t->Taille();
  if (auto t = dynamic_cast<const Tab_Grandeur_Vecteur*>(&g)) return t->Taille();
  if (auto t = dynamic_cast<const Tab_Grandeur_Vecteur_Nommer*>(&g)) return t->Taille();
  if (auto t = dynamic_cast<const Tab_Grandeur_BaseH*>(&g)) return t->Taille();
  // A class outside those tested falls back on its highest component number, so the views then
  // follow the numbered components.
  return g.NbMaxiNumeroOrdre();
}

// Writes entry n of a table of scalars, n counted from 1. When n is out of range or the class is
// not one of the three handled, it returns false with nothing written, and the caller can still
// put zeros on the line without adding one value too many.
bool ScalaireDeTableau(const TypeQuelconque::Grandeur& g, int n, std::ostream& sort, int nbdig)
{
  if (auto t = dynamic_cast<const Tab_Grandeur_scalaire_double*>(&g))
  {
    if (n < 1 || n > t->Taille()) return false;
    // The const_cast serves only to reach the accessor of the entry, which is then just written
    // out.
    const_cast<Tab_Grandeur_scalaire_double*>(t)->Grandeur_scalaire_associee(n).Grandeur_brut(sort, nbdig);
    return true;
  }
  if (auto t = dynamic_cast<const Tab_Grandeur_Ddl_etendu*>(&g))
  {
    if (n < 1 || n > t->Taille()) return false;
    t->Element(n).Grandeur_brut(sort, nbdig);
    return true;
  }
  if (auto t = dynamic_cast<const Tab_Grandeur_scalaire_entier*>(&g))
  {
    if (n < 1 || n > t->Taille()) return false;
    // same text as the element's raw writer
    sort << " " << std::setw(nbdig) << std::setprecision(nbdig) << static_cast<long long>(t->GrandeurNumOrdre(n))
         << " ";
    return true;
  }
  return false;
}

// Returns the HH tensor held by g, or null if there is none. For a simple quantity n is ignored,
// so the callers can pass 0; for a table n goes from 1 to its size. The pointer refers to storage
// inside g: it must not be deleted nor used after g is gone.
const TenseurHH* TenseurHHDe(const TypeQuelconque::Grandeur& g, int n)
{
  if (g.Type_structure_grandeurAssocie() == TYPE_SIMPLE)
  {
    auto s = dynamic_cast<const Grandeur_TenseurHH*>(&g);
    return s ? &s->RefConteneurTenseur() : nullptr;
  }
  auto t = dynamic_cast<const Tab_Grandeur_TenseurHH*>(&g);
  if (t == nullptr || n < 1 || n > t->Taille()) return nullptr;
  return &t->Element(n).RefConteneurTenseur();
}

// Same rules as TenseurHHDe, for the BB variance: n counts only for a table, null means nothing to
// write, and the tensor still belongs to g.
const TenseurBB* TenseurBBDe(const TypeQuelconque::Grandeur& g, int n)
{
  if (g.Type_structure_grandeurAssocie() == TYPE_SIMPLE)
  {
    auto s = dynamic_cast<const Grandeur_TenseurBB*>(&g);
    return s ? &s->RefConteneurTenseur() : nullptr;
  }
  auto t = dynamic_cast<const Tab_Grandeur_TenseurBB*>(&g);
  if (t == nullptr || n < 1 || n > t->Taille()) return nullptr;
  return &t->Element(n).RefConteneurTenseur();
}

// Looks for a vector in the two simple classes, then in the two table classes. It goes by the
// class of g rather than by its declared structure, n counts only for the tables, and an index out
// of range gives null instead of reaching past the table.
const Vecteur* VecteurDe(const TypeQuelconque::Grandeur& g, int n)
{
  if (auto s = dynamic_cast<const Grandeur_Vecteur*>(&g)) return &s->ConteneurVecteur_const();
  if (auto s = dynamic_cast<const Grandeur_Vecteur_Nommer*>(&g))
    return &const_cast<Grandeur_Vecteur_Nommer*>(s)->ConteneurVecteur();
  if (auto t = dynamic_cast<const Tab_Grandeur_Vecteur*>(&g))
    return (n >= 1 && n <= t->Taille()) ? &t->Element(n).ConteneurVecteur_const() : nullptr;
  if (auto t = dynamic_cast<const Tab_Grandeur_Vecteur_Nommer*>(&g))
    return (n >= 1 && n <= t->Taille()) ? &(*t)(n).ConteneurVecteur() : nullptr;
  return nullptr;
}

// Null covers both an index out of range and a class that is neither of these two. For a simple
// quantity, SortirUneViewTypeQuelconque then falls back on the numbered components.
const Coordonnee* CoordonneeDe(const TypeQuelconque::Grandeur& g, int n)
{
  if (auto s = dynamic_cast<const Grandeur_coordonnee*>(&g)) return &s->ConteneurCoordonnee_const();
  if (auto t = dynamic_cast<const Tab_Grandeur_Coordonnee*>(&g))
    return (n >= 1 && n <= t->Taille()) ? &t->Element(n).ConteneurCoordonnee_const() : nullptr;
  return nullptr;
}

// Completes a point to three components: with a point of dimension 2, component 3 gives 0 and c(3)
// is not read.
double Composante(const Coordonnee& c, int i) { return i <= c.Dimension() ? c(i) : 0.; }

// Reads one dof at a node, with 0 when the node does not carry it, so the line of the node can
// still be written. The variation flag acts only on a dof without a name of its own; an extended
// dof gives its stored value whatever the flag.
double ValeurDdl(const Noeud& noe, const Ddl_enum_etendu& d, bool variation)
{
  if (d.Nom_vide())
  {
    const Enum_ddl e = d.Enum();
    if (!noe.Existe_ici(e)) return 0.;
    // The variation is the value at tdt minus the value at time 0: with 1.5 now and 1.0 at the
    // start, 0.5 is written.
    return variation ? noe.Valeur_tdt(e) - noe.Valeur_0(e) : noe.Valeur_tdt(e);
  }
  return noe.Existe_ici_ddlEtendu(d) ? noe.DdlEtendue(d).ConstValeur() : 0.;
}

// Falls back on 0 when no time variables are registered, so a header can be written in that case
// too.
double TempsCourant()
{
  const VariablesTemps* vt = ParaGlob::Variables_de_temps();
  return vt != nullptr ? vt->TempsCourant() : 0.;
}

// Fills one line with nb zeros, for example "0 0 0 " for a view of three components. A count of 0
// writes nothing.
void Zeros(std::ostream& sort, int nb)
{
  for (int i = 1; i <= nb; ++i) sort << "0 ";
}

}  // namespace isogmsh

using namespace isogmsh;

// ------------------------------------------------------------------ execution

void Isovaleurs_Gmsh::ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages* lesMail, bool,
                               LesReferences*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*,
                               LesContacts* lesContacts, Resultats*, UtilLecture& entreePrinc,
                               OrdreVisu::EnumTypeIncre type_incre, int incre, bool,
                               const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&)
{
  if (!actif) return;
  // True as soon as one of the six global lists holds a quantity. Without any, neither the initial
  // mesh nor the contact containers have a use here, while the preparation of the first increment
  // and the calculations below still run.
  const bool quelque_chose = !(glob_noeud_ddl_retenu.empty() && glob_noeud_ddlEtendu_retenu.empty() &&
                               glob_noeud_evoluee_retenu.empty() && glob_elem_ddl_retenu.empty() &&
                               glob_elem_evoluee_retenu.empty() && glob_elem_parti_retenu.empty());
  if (type_incre == OrdreVisu::PREMIER_INCRE)
  {
    // The preparation of the first increment comes before the rest of this block, the contact list
    // and the transfers to the nodes.
    ExeOrdrePremierIncrement(tab_mail, lesMail);
    InitPremierIncrExecutionTransfertAuxNoeuds();
    if (!ancien_format && quelque_chose)
    {
      // Increment 0 is drawn first on every road, right after the files are opened: the
      // mesh goes into each file once, even when a later increment is again the first
      // of its list.
      if (incre == 0)
        for (const std::string& nom : noms_grandeurs_sortie)
          if (std::ostream* sort = mailInitial->Maillage_a_ecrire(nom) ? FluxResultat(entreePrinc, nom) : nullptr)
            mailInitial->sortie_maillage_initial(tab_mail, lesMail, *sort);
    }
    // the contact quantities among the chosen ones get their containers at the nodes
    listeContact_retenu.clear();
    if (quelque_chose && lesContacts != nullptr)
    {
      // Picks from the typed quantities chosen at the nodes those that concern contact. The list
      // was emptied just before, so running through a first increment again does not add the same
      // quantities twice.
      lesContacts->List_reduite_aux_contact(glob_noeud_evoluee_retenu, listeContact_retenu);
      // The containers have to exist at the nodes before the contact elements fill them further
      // down.
      for (TypeQuelconque& q : listeContact_retenu) lesMail->AjoutConteneurAuNoeud(q);
    }
  }
  // Nothing computed at the points or the elements is written at increment 0 (in either
  // format), where the elements have no computed step yet: no transfer there.
  if (incre != 0)
  {
    // An exception that stays in this handler does not stop the output: it is reported on the
    // console and the views are written with what the nodes then hold.
    try
    {
      CalculAuxPtInteg(tab_mail, lesMail);
    }
    catch (...)
    {
      RelanceSiSortie(false);
      std::cout << "\n erreur dans le calcul aux points d'integration, pour la sortie d'isovaleur "
                << " les fichiers de sortie seront errones " << std::endl;
    }
    // A separate try, so that a failure at the integration points does not prevent the transfer of
    // the quantities of the elements to the nodes.
    try
    {
      CalculAuxElemAuxNoeuds(tab_mail, lesMail);
    }
    catch (...)
    {
      RelanceSiSortie(false);
      std::cout << "\n erreur dans le calcul aux elements ou aux noeuds, pour la sortie d'isovaleur "
                << " les fichiers de sortie seront errones " << std::endl;
    }
  }
  // the contact quantities at the nodes as the contact elements give them now
  if (!listeContact_retenu.empty() && lesContacts != nullptr)
  {
    // Resets the contact quantities before the contact elements update them. Otherwise a node that
    // no contact element reaches any more would go on showing the value of an earlier increment.
    // The order of these two calls must be kept.
    lesMail->Init_par_defaut_conteneurs(listeContact_retenu);
    lesContacts->Mise_a_jour_Pour_Grandeur_particuliere(listeContact_retenu);
  }
  if (ancien_format)
    EcritureAuxNoeuds_ancien_format(tab_mail, lesMail, incre, entreePrinc);
  else
    EcritureAuxNoeuds(tab_mail, lesMail, incre, entreePrinc);
}

// ------------------------------------------------------------------ $NodeData views

void Isovaleurs_Gmsh::EnteteNodeData(UtilLecture& entreePrinc, std::ostream& sort, int incre, double temps,
                                     const std::string& nom, int nb_composante) const
{
  // outputs at equilibrium iterations pass increment x 1000000 + iteration
  const bool iteration = incre > 999999;
  // The cleaned name serves both for the step count and for the header, so the steps are counted
  // under the name that Gmsh reads.
  const std::string nom_vue = NomPourGmsh(nom);
  // Gmsh makes a step of every index up to the largest one: the steps of a view follow
  // each other from 0, whatever the increments drawn
  const int pas = entreePrinc.Pas_suivant_vue_Gmsh(sort, nom_vue);
  // In this format the header gives the number of string tags and the name, the number of real
  // tags and one real, then the number of integer tags and three integers: step, components per
  // node and number of nodes.
  sort << "\n\n$NodeData \n1 \n\"" << nom_vue << "\"\n1 \n";
  // For an iteration, the real tag holds the iteration number instead of the time: incre = 3000012
  // stands for increment 3, iteration 12, and 12 is written.
  if (iteration)
    sort << incre % 1000000;
  else
    sort << temps;
  // The component count announced here has to match the values put on each node line, which is why
  // the writers complete short values with zeros.
  sort << "\n3 \n" << pas << "\n" << nb_composante << "\n" << mailInitial->Nb_total_noeud();
}

void Isovaleurs_Gmsh::EcritureAuxNoeuds(const Tableau<int>& tab_mail, LesMaillages* lesMail, int incre,
                                        UtilLecture& entreePrinc)
{
  if (glob_noeud_ddl_retenu.empty() && glob_noeud_ddlEtendu_retenu.empty() && glob_noeud_evoluee_retenu.empty() &&
      glob_elem_ddl_retenu.empty() && glob_elem_evoluee_retenu.empty() && glob_elem_parti_retenu.empty())
    return;
  // No view is drawn at increment 0. In this format ExeOrdre has by then put just the initial mesh
  // into the files.
  if (incre == 0) return;
  const double temps = TempsCourant();
  const int nbdig = ParaGlob::NbdigdoGR();
  const int nb_mail = tab_mail.Taille();

  // One view of a real per node; valeur(m, noeud) for the meshes that chose the entry.
  auto vue_ddl = [&](const std::string& nom_vue, const std::string& nom_sortie, const Tableau<List_io<bool>>& t_existe,
                     int rang, auto valeur)
  {
    // The stream is checked before the header, so a refused name leaves no view that is opened and
    // not closed.
    std::ostream* sort = FluxResultat(entreePrinc, nom_sortie);
    if (sort == nullptr) return;
    EnteteNodeData(entreePrinc, *sort, incre, temps, nom_vue, 1);
    *sort << std::setprecision(nbdig);
    for (int i = 1; i <= nb_mail; ++i)
    {
      const int m = tab_mail(i);
      // A mesh number beyond the table gives an empty set of flags, hence zeros for its nodes
      // rather than an access out of bounds.
      const std::vector<bool> existe = m <= t_existe.Taille() ? Drapeaux(t_existe(m)) : std::vector<bool>();
      // rang counts from 0 and is the place of the entry in the global list; the flags of a mesh
      // are stored in that same order.
      const bool choisi = rang < static_cast<int>(existe.size()) && existe[rang];
      const int decal = mailInitial->DecalNumNoeud(m);
      const int nbn = lesMail->Nombre_noeud(m);
      for (int k = 1; k <= nbn; ++k)
      {
        // k runs over the nodes of the mesh, but the number written is the node's own number plus
        // the offset of its mesh, since several meshes share one numbering in the file.
        const Noeud& noe = lesMail->Noeud_LesMaille(m, k);
        *sort << "\n" << noe.Num_noeud() + decal << " ";
        // A node of a mesh that did not choose the entry still gets its line, with 0, so the view
        // covers the nodes of the drawn meshes alike.
        if (choisi)
          *sort << valeur(m, noe);
        else
          *sort << "0";
      }
    }
    *sort << "\n$EndNodeData \n";
  };

  // Views of typed quantities: one per quantity, per entry of a table, per vector of a
  // base; particulier selects the rules of the particular quantities at points.
  auto vues_quelconques = [&](const List_io<TypeQuelconque>& glob, const Tableau<List_io<bool>>& t_existe,
                              const std::string& suffixe, bool particulier)
  {
    int rang = 0;
    for (const TypeQuelconque& q : glob)
    {
      // by mesh number, one flag: whether that mesh chose q
      Tableau<List_io<bool> > indic(lesMail->NbMaillage());
      // Goes over the meshes of the calculation and not only those drawn, because
      // SortirUneViewTypeQuelconque looks the flag up by mesh number.
      for (int m = 1; m <= lesMail->NbMaillage(); ++m)
      {
        const std::vector<bool> existe = m <= t_existe.Taille() ? Drapeaux(t_existe(m)) : std::vector<bool>();
        indic(m).push_back(rang < static_cast<int>(existe.size()) && existe[rang]);
      }
      // Advanced before the two possible continue statements below. If it came after them, one
      // skipped quantity would shift the flags of those that follow.
      ++rang;
      // The suffix goes into the name used to find the stream only; the view itself is titled with
      // the plain name, plus a number when the quantity is split.
      const std::string nom_sortie = q.EnuTypeQuelconque().NomPlein() + suffixe;
      std::ostream* sort = FluxResultat(entreePrinc, nom_sortie);
      if (sort == nullptr) continue;
      const TypeQuelconque::Grandeur* g = q.Const_Grandeur_pointee();
      if (g == nullptr) continue;
      const EnumType2Niveau structure = g->Type_structure_grandeurAssocie();
      const EnumTypeGrandeur genre = g->Type_grandeurAssocie();
      const char* const ou = particulier ? "\n Isovaleurs_Gmsh::EcritureAuxNoeuds(... 1 "
                                         : "\n Isovaleurs_Gmsh::EcritureAuxNoeuds(... 4 ";
      const char* const ou2 = particulier ? "\n Isovaleurs_Gmsh::EcritureAuxNoeuds(... 2 "
                                          : "\n Isovaleurs_Gmsh::EcritureAuxNoeuds(... 3 ";
      if (structure == TYPE_SIMPLE)
      {
        if (genre == BASE__H)
        {
          // one view per vector of the base
          auto b = dynamic_cast<const Grandeur_BaseH*>(g);
          // The number of views comes from the quantity of the global list, not from the nodes. A
          // failed cast gives 0 and no view.
          const int nbv = b ? b->RefConteneurBaseH().NbVecteur() : 0;
          for (int n = 1; n <= nbv; ++n)
            SortirUneViewTypeQuelconque(entreePrinc, *sort, q, structure, n, indic, nb_mail, tab_mail, genre, lesMail,
                                        incre);
        }
        else
          // a simple vector is one view holding the whole vector
          SortirUneViewTypeQuelconque(entreePrinc, *sort, q, structure, 0, indic, nb_mail, tab_mail, genre, lesMail,
                                      incre);
      }
      else if (structure == TABLEAU_T &&
               (genre == SCALAIRE || genre == SCALAIRE_ENTIER || genre == SCALAIRE_DOUBLE || genre == VECTEUR ||
                genre == TENSEURBB || genre == TENSEURHH || genre == COORDONNEE))
      {
        const int taille = TailleTableau(*g);
        for (int n = 1; n <= taille; ++n)
          SortirUneViewTypeQuelconque(entreePrinc, *sort, q, structure, n, indic, nb_mail, tab_mail, genre, lesMail,
                                      incre);
      }
      else if (structure == TABLEAU_T && particulier && genre == BASE__H)
      {
        auto t = dynamic_cast<const Tab_Grandeur_BaseH*>(g);
        const int taille = t ? t->Taille() : 0;
        // The first base sets the number of vectors for the whole table, the same rule that
        // SortirUneViewTypeQuelconque uses to decode the number.
        const int nbv = taille > 0 ? (*t)(1).RefConteneurBaseH().NbVecteur() : 0;
        // The pair base and vector is packed into one number. Two bases of three vectors give
        // views 1 to 6, and views 4 to 6 belong to the second base.
        for (int n = 1; n <= taille * nbv; ++n)
          SortirUneViewTypeQuelconque(entreePrinc, *sort, q, structure, n, indic, nb_mail, tab_mail, genre, lesMail,
                                      incre);
      }
      else if (structure == TABLEAU_T)
      {
        std::cout << "\n attention : cas de sortie de grandeur tableau non implantee (mais il suffit de le demander !!) ";
        g->Ecriture_grandeur(*sort);
        std::cout << ou;
      }
      else
      {
        std::cout << "\n attention : cas de sortie de grandeur de type secondaire " << NomType2Niveau(structure)
                  << " non implantee (mais il suffit de le demander !!) ";
        g->Ecriture_grandeur(*sort);
        std::cout << ou2;
      }
    }
  };

  // dofs at the nodes, value or variation from time 0
  {
    int rang = 0;
    for (const Ddl_enum_etendu& d : glob_noeud_ddl_retenu)
    {
      // the variation flag that each mesh's own list gives to d
      Tableau<bool> variation(lesMail->NbMaillage(), false);
      // The flags depend on the mesh: one mesh can ask for the value of d and another for its
      // variation, both in the same view. A mesh beyond the table, or without d in its list, keeps
      // false, the plain value.
      for (int m = 1; m <= lesMail->NbMaillage() && m <= tabnoeud_type_ddl_retenu.Taille(); ++m)
      {
        // The list of dofs and the list of choices are walked together, the flag at one position
        // belonging to the dof at that position. The loop stops at the end of the shorter one.
        auto it_f = choix_var_ddl(m).begin();
        for (auto it = tabnoeud_type_ddl_retenu(m).begin();
             it != tabnoeud_type_ddl_retenu(m).end() && it_f != choix_var_ddl(m).end(); ++it, ++it_f)
          if (*it == d) variation(m) = *it_f;
      }
      const std::string nom = d.Nom_plein();
      vue_ddl(nom, nom + "_ddl_noe", t_existe_noeud_ddl, rang,
              [&](int m, const Noeud& noe) { return ValeurDdl(noe, d, variation(m)); });
      ++rang;
    }
  }
  // extended dofs at the nodes
  {
    int rang = 0;
    for (const Ddl_enum_etendu& d : glob_noeud_ddlEtendu_retenu)
    {
      const std::string nom = d.Nom_plein();
      vue_ddl(nom, nom + "_ddl_etendu_noe", t_existe_noeud_ddlEtendu, rang,
              [&](int, const Noeud& noe) { return ValeurDdl(noe, d, false); });
      ++rang;
    }
  }
  // typed quantities at the nodes
  vues_quelconques(glob_noeud_evoluee_retenu, t_existe_noeud_evoluee, "_evolue_noe", false);
  // dofs at the integration points, carried to the nodes as extended dofs
  {
    int rang = 0;
    for (const Ddl_enum_etendu& d : glob_elem_ddl_retenu)
    {
      const std::string nom = d.Nom_plein();
      // Does not go through ValeurDdl: for a dof without a name of its own, that function would
      // read the ordinary dof of the node instead of the extended one that holds the value carried
      // from the integration points.
      vue_ddl(nom, nom + "_pti", t_existe_elem_ddl, rang, [&](int, const Noeud& noe)
              { return noe.Existe_ici_ddlEtendu(d) ? noe.DdlEtendue(d).ConstValeur() : 0.; });
      ++rang;
    }
  }
  vues_quelconques(glob_elem_evoluee_retenu, t_existe_elem_evoluee, "_evolue_pti", false);
  // The last argument opens the branch for tables of bases, which the two other calls leave
  // closed.
  vues_quelconques(glob_elem_parti_retenu, t_existe_elem_parti, "_particulier_pti", true);
}

// Writes one complete view of a typed quantity. numero is 0 for a quantity drawn whole, otherwise
// the entry of the table or the vector of the base, counted from 1. The kind is settled first,
// which fixes the component count of the header, then each node of the drawn meshes gets a line
// with that many values.
void Isovaleurs_Gmsh::SortirUneViewTypeQuelconque(UtilLecture& entreePrinc, std::ostream& sort,
                                                  const TypeQuelconque& typ,
                                                  EnumType2Niveau enuStructure, int numero,
                                                  const Tableau<List_io<bool> >& t_indic_sortie, int nb_mail,
                                                  const Tableau<int>& tab_mail, EnumTypeGrandeur enugrandeur,
                                                  LesMaillages* lesMail, int incre)
{
  enum Mode { SCAL, TENS, COOR, BASE, VECT };
  Mode mode = SCAL;
  int nb_compo = 1;
  const std::string nom_plein = typ.EnuTypeQuelconque().NomPlein();
  const TypeQuelconque::Grandeur* g = typ.Const_Grandeur_pointee();
  auto refus = [&]()
  {
    std::cout << "\n ***** erreur en sortie de la grandeur quelconque " << nom_plein << " le type "
              << NomType2Niveau(enuStructure) << "n'est pas gere par gmsh, le fichier resultat "
              << " ne sera donc pas exploitable !! on continue quand meme !!";
  };
  switch (enugrandeur)
  {
    case SCALAIRE: case SCALAIRE_ENTIER: case SCALAIRE_DOUBLE: mode = SCAL; nb_compo = 1; break;
    case TENSEURBB: case TENSEURHH: mode = TENS; nb_compo = 9; break;
    case COORDONNEE: case COORDONNEEB: case COORDONNEEH: mode = COOR; nb_compo = 3; break;
    case BASE__H: mode = BASE; nb_compo = 3; break;
    case VECTEUR:
    {
      // A vector has no fixed size, so the one held by the quantity of the global list decides.
      // Sizes are rounded up to 1, 3 or 6: a vector of 2 takes 3 places, one of 4 takes 6, as
      // SortieVecteur completes them.
      mode = VECT;
      const Vecteur* v = nullptr;
      if (g != nullptr && (enuStructure == TYPE_SIMPLE || enuStructure == TABLEAU_T))
        v = VecteurDe(*g, numero);
      const int taille = v ? v->Taille() : 0;
      if (taille < 1 || taille > 6)
      {
        refus();
        return;
      }
      nb_compo = taille == 1 ? 1 : (taille <= 3 ? 3 : 6);
      break;
    }
    default: refus(); return;
  }
  if (g == nullptr)
  {
    refus();
    return;
  }
  std::string nom_vue = nom_plein;
  // A split quantity gets a distinct title per view, such as the name followed by _2, so the steps
  // of its parts are counted separately.
  if (numero != 0) nom_vue += "_" + std::to_string(numero);
  const double temps = TempsCourant();
  // Comes after the refusals above, so a refused quantity leaves nothing in the file. From here on
  // the function runs to the closing line.
  EnteteNodeData(entreePrinc, sort, incre, temps, nom_vue, nb_compo);

  // stands for the quantity on the meshes that did not choose it
  TypeQuelconque defaut(typ);
  // The default is taken from a copy of typ so that it has the same kind as the real values and
  // goes through the same branches below.
  defaut.Grandeur_pointee()->InitParDefaut();
  const int nbdig = ParaGlob::NbdigdoGR();
  // The number tells the branch: 1 for scalars and vectors, 2 for coordinates and bases, 3 and 4
  // for a tensor of another variance, simple or in a table, 5 for a tensor in another structure.
  // It is called from the node loop, so the message can come back for many nodes.
  auto attention = [&](int num)
  {
    std::cout << "\n -" << num << "- *** attention la structure " << NomType2Niveau(enuStructure) << " pour le type "
              << NomTypeGrandeur(enugrandeur) << " n'est pas encore gere pour "
              << " la sortie gmsh le fichier resultat  ne sera donc pas exploitable !! on continue quand meme !!"
              << "\n Isovaleurs_Gmsh::SortirUneViewTypeQuelconque(...";
  };
  const TypeQuelconque_enum_etendu& id = typ.EnuTypeQuelconque();
  for (int i = 1; i <= nb_mail; ++i)
  {
    const int m = tab_mail(i);
    // The order of the tests matters: the bound on m first, then the empty list, because front()
    // on an empty list is undefined.
    const bool choisi = m <= t_indic_sortie.Taille() && !t_indic_sortie(m).empty() && t_indic_sortie(m).front();
    const int decal = mailInitial->DecalNumNoeud(m);
    const int nbn = lesMail->Nombre_noeud(m);
    for (int k = 1; k <= nbn; ++k)
    {
      const Noeud& noe = lesMail->Noeud_LesMaille(m, k);
      sort << "\n" << noe.Num_noeud() + decal << " ";
      // a node without the container shows the default value
      const TypeQuelconque& tq = (choisi && noe.Existe_ici(id)) ? noe.Grandeur_quelconque(id) : defaut;
      const TypeQuelconque::Grandeur* gn = tq.Const_Grandeur_pointee();
      // The structure is read from the quantity actually written, at the node or by default,
      // rather than taken from the argument.
      const EnumType2Niveau struc = gn ? gn->Type_structure_grandeurAssocie() : enuStructure;
      // what cannot be written is replaced by zeros, so that every line has the count of
      // the header
      bool ecrit = false;
      if (gn != nullptr)
        switch (mode)
        {
          case SCAL:
            if (struc == TYPE_SIMPLE)
            {
              gn->Grandeur_brut(sort, nbdig);
              ecrit = true;
            }
            else if (struc == TABLEAU_T)
              ecrit = ScalaireDeTableau(*gn, numero, sort, nbdig);
            else
              attention(1);
            break;
          case COOR:
          {
            const Coordonnee* c = nullptr;
            if (struc == TYPE_SIMPLE || struc == TABLEAU_T)
              c = CoordonneeDe(*gn, numero);
            else
              attention(2);
            if (c == nullptr && struc == TYPE_SIMPLE)
            {
              // a coordinate kind held in another class: its numbered components
              const int nb = gn->NbMaxiNumeroOrdre();
              // Components that the quantity does not have are written as 0: with two numbered
              // components, the line ends with a third value of 0.
              sort << std::setprecision(nbdig) << (nb >= 1 ? gn->GrandeurNumOrdre(1) : 0.) << " "
                   << (nb >= 2 ? gn->GrandeurNumOrdre(2) : 0.) << " " << (nb >= 3 ? gn->GrandeurNumOrdre(3) : 0.);
              ecrit = true;
            }
            else if (c != nullptr)
            {
              sort << std::setprecision(nbdig) << Composante(*c, 1) << (struc == TABLEAU_T ? "  " : " ")
                   << Composante(*c, 2) << " " << Composante(*c, 3);
              ecrit = true;
            }
            break;
          }
          case TENS:
          {
            // The variance too is read from the quantity at hand, since BB and HH tensors share
            // one mode but have different classes and writers.
            const EnumTypeGrandeur variance = gn->Type_grandeurAssocie();
            if (struc != TYPE_SIMPLE && struc != TABLEAU_T)
            {
              attention(5);
              break;
            }
            if (variance == TENSEURBB)
            {
              // A null tensor, for instance when numero goes past the table of this node, leaves
              // ecrit false and the line receives nine zeros.
              if (const TenseurBB* t = TenseurBBDe(*gn, numero))
              {
                SortieTenseurBB(sort, *t);
                ecrit = true;
              }
            }
            else if (variance == TENSEURHH)
            {
              if (const TenseurHH* t = TenseurHHDe(*gn, numero))
              {
                SortieTenseurHH(sort, *t);
                ecrit = true;
              }
            }
            else
              attention(struc == TYPE_SIMPLE ? 3 : 4);
            break;
          }
          case VECT:
          {
            const Vecteur* v = nullptr;
            if (struc == TYPE_SIMPLE || struc == TABLEAU_T)
              v = VecteurDe(*gn, numero);
            else
              attention(1);
            if (v != nullptr)
            {
              const int t = v->Taille();
              const int nb = t == 1 ? 1 : (t >= 2 && t <= 3 ? 3 : (t >= 4 && t <= 6 ? 6 : 0));
              // The vector of a node can differ in size from the one that fixed the header. It is
              // written only if it rounds to the same count: a vector of 2 fits a view of 3, one
              // of 5 does not and gives zeros.
              if (nb == nb_compo)
              {
                SortieVecteur(sort, *v);
                ecrit = true;
              }
            }
            break;
          }
          case BASE:
          {
            const BaseH* b = nullptr;
            int num_vec = numero;
            if (struc == TYPE_SIMPLE)
            {
              if (auto gb = dynamic_cast<const Grandeur_BaseH*>(gn)) b = &gb->RefConteneurBaseH();
              // A base drawn without a number shows its first vector.
              if (num_vec == 0) num_vec = 1;
            }
            else if (struc == TABLEAU_T)
            {
              auto tb = dynamic_cast<const Tab_Grandeur_BaseH*>(gn);
              if (tb != nullptr && tb->Taille() > 0 && numero >= 1)
              {
                // views numbered base after base, as many per base as the first base has vectors
                int nbv = (*tb)(1).RefConteneurBaseH().NbVecteur();
                // Also keeps the two divisions below from dividing by zero when the first base has
                // no vector.
                if (nbv <= 0) nbv = ParaGlob::Dimension();
                // With 3 vectors per base, view 5 gives base (5 - 1) / 3 + 1 = 2 and vector (5 -
                // 1) % 3 + 1 = 2.
                const int num_base = (numero - 1) / nbv + 1;
                num_vec = (numero - 1) % nbv + 1;
                // A base number past the table of this node leaves b null, and the line gets
                // zeros.
                if (num_base <= tb->Taille()) b = &(*tb)(num_base).RefConteneurBaseH();
              }
            }
            else
              attention(2);
            if (b != nullptr && num_vec >= 1 && num_vec <= b->NbVecteur())
            {
              const Coordonnee& v = b->Coordo(num_vec);
              const int dim = v.Dimension();
              if (dim > 3)
              {
                std::cout << "\n *** erreur en sortie d'une grandeur Grandeur_BaseH ";
                if (struc == TABLEAU_T) std::cout << " provenant d'un element de tableau: " << numero;
                std::cout << " la dimension du vecteur de la base = " << dim
                          << " le resultat ne sera pas exploitable par gmsh !";
                // only the first three components fit the view
                sort << std::setprecision(nbdig) << v(1) << " " << v(2) << " " << v(3) << " ";
              }
              else
              {
                // The vector writes its own components, then zeros bring the count to the three
                // announced: a vector of dimension 2 receives one more 0, one of dimension 1 two
                // more.
                v.Affiche(sort, nbdig);
                if (dim == 2) sort << " 0 ";
                else if (dim == 1) sort << " 0  0 ";
                else if (dim == 0) sort << " 0  0  0 ";
              }
              ecrit = true;
            }
            break;
          }
        }
      // Reached with ecrit false only when the branch has put no value after the node number, so
      // the zeros make up the whole line.
      if (!ecrit) Zeros(sort, nb_compo);
    }
  }
  sort << "\n$EndNodeData \n";
}

// ------------------------------------------------------------------ value writers

void Isovaleurs_Gmsh::SortieTenseurHH(std::ostream& sort, const TenseurHH& t) const
{
  // The flag tells EcritTenseur which variance it gets, true for HH and false for BB. The absolute
  // value removes the sign that Dimension() can carry, so a plain size is passed on.
  EcritTenseur(sort, t, std::abs(t.Dimension()), true, "\n erreur !! Isovaleurs_Gmsh::SortieTenseurHH(..");
}

void Isovaleurs_Gmsh::SortieTenseurBB(std::ostream& sort, const TenseurBB& t) const
{
  EcritTenseur(sort, t, std::abs(t.Dimension()), false, "\n erreur !! Isovaleurs_Gmsh::SortieTenseurBB(..");
}

// Writes a vector completed with zeros to 1, 3 or 6 values, the same rounding as the header count
// in SortirUneViewTypeQuelconque; changing one requires changing the other. A size outside 1 to 6
// writes only a message on the console and no value.
void Isovaleurs_Gmsh::SortieVecteur(std::ostream& sort, const Vecteur& v) const
{
  const int taille = v.Taille();
  if (taille < 1 || taille > 6)
  {
    std::cout << "\n nombre de composante du vecteur superieur a 6 " << " aucune sortie possible avec gmsh ";
    return;
  }
  sort << std::setprecision(ParaGlob::NbdigdoGR());
  switch (taille)
  {
    case 1: sort << v(1) << " "; break;
    case 2: sort << v(1) << " " << v(2) << " 0. "; break;
    case 3: sort << v(1) << " " << v(2) << " " << v(3) << " "; break;
    default:
      for (int i = 1; i <= taille; ++i) sort << v(i) << (i < taille ? " " : "");
      // Four components are followed by two zeros and five by one, which brings both to six; six
      // components need only the closing space.
      sort << (taille == 4 ? " 0 0 " : (taille == 5 ? " 0 " : " "));
  }
}
