// Isovaleurs_Gmsh: views in the legacy Gmsh list format (parsed post-processing views):
// coordinate variables of every output, then each element with its node coordinates by
// variable name and its node values.

#include <iomanip>
#include <iostream>
#include <sstream>
#include <vector>

#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "geometry/Coordonnee.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "output/gmsh/Isovaleurs_Gmsh.h"
#include "output/gmsh/Isovaleurs_Gmsh_vues_outils.h"
#include "output/gmsh/Mail_initiale_Gmsh.h"
#include "output/gmsh/Visualisation_Gmsh.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Grandeur_geometrie.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

using namespace isogmsh;

namespace {

// Gmsh codes that have a legacy view code.
bool CodeLegacy(int code) { return code >= 1 && code <= 15; }

// A value text on one line, as a comment of the script.
void EnCommentaire(std::ostream& sort, const TypeQuelconque::Grandeur& g)
{
  // The value is written to a buffer first because its writer may emit line breaks. A break left
  // in place would end the "//" comment and the rest of the value would be parsed as script. The
  // buffer takes the locale of the destination so that numbers look the same as in the views.
  std::ostringstream texte;
  texte.imbue(sort.getloc());
  g.Ecriture_grandeur(texte);
  std::string s = texte.str();
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  sort << "\n// " << s;
}

}  // namespace

// Each output stream first receives the coordinate variables of this increment, then the views
// that name them, so this order must be kept. A view finds its variables defined only if its
// output name is in noms_grandeurs_sortie, since the coordinates are written from that list while
// the views go to names built below from the quantity and a suffix.
void Isovaleurs_Gmsh::EcritureAuxNoeuds_ancien_format(const Tableau<int>& tab_mail, LesMaillages* lesMail,
                                                      int incre, UtilLecture& entreePrinc)
{
  if (glob_noeud_ddl_retenu.empty() && glob_noeud_ddlEtendu_retenu.empty() && glob_noeud_evoluee_retenu.empty() &&
      glob_elem_ddl_retenu.empty() && glob_elem_evoluee_retenu.empty() && glob_elem_parti_retenu.empty())
    return;
  const int nb_mail = tab_mail.Taille();
  for (const std::string& nom : noms_grandeurs_sortie)
    if (std::ostream* sort = FluxResultat(entreePrinc, nom))
    {
      *sort << "\n//------------------- increment " << incre << " ----------------------------\n";
      SortieDefCoordonnees_old_format(*sort, incre, nb_mail, tab_mail, lesMail);
    }

  // The codes are indexed by the position of the mesh in tab_mail, then by element. The node
  // offsets and the presence tables are indexed by the mesh number, so i and m must not be swapped
  // below.
  const Tableau<Tableau<int>>& tab_egmsh = mailInitial->TabEgmsh();
  const Tableau<Tableau<int>>& t_GmshKor = Visualisation_Gmsh::Tab_GmshKor();
  const auto& codes = Isovaleurs_Gmsh::TabScalVecTensGmsh();
  // elements without a legacy code are left out of every view, with one warning per output
  int nb_sans_code = 0;
  for (int i = 1; i <= nb_mail; ++i)
  {
    const int m = tab_mail(i);
    for (int k = 1; k <= lesMail->Nombre_element(m); ++k)
      if (!CodeLegacy(tab_egmsh(i)(k))) ++nb_sans_code;
  }
  if (nb_sans_code != 0)
    std::cout << "\n **** warning: " << nb_sans_code << " element(s) sans type de vue Gmsh (ancien format)"
              << ", ils ne figurent pas dans les vues d'isovaleurs ";

  // One scalar view of a real per node for the meshes that chose the entry.
  auto vue_ddl = [&](const std::string& nom_vue, const std::string& nom_sortie, const Tableau<List_io<bool>>& t_existe,
                     int rang, auto valeur)
  {
    // The view is opened once, each mesh whose flag is set adds its elements, and it is closed
    // after the last mesh. A view that no mesh chose is therefore still written, with an empty
    // body.
    std::ostream* sort = FluxResultat(entreePrinc, nom_sortie);
    if (sort == nullptr) return;
    EnteteView(*sort, incre, nom_vue, 0);
    for (int i = 1; i <= nb_mail; ++i)
    {
      const int m = tab_mail(i);
      // Flags follow the order of the global list and rang counts from 0. A mesh beyond the
      // presence table gets no flags, and a rank past the end counts as not chosen: with two
      // flags, rang 2 fails the size test before existe[2] is read.
      const std::vector<bool> existe = m <= t_existe.Taille() ? Drapeaux(t_existe(m)) : std::vector<bool>();
      if (!(rang < static_cast<int>(existe.size()) && existe[rang])) continue;
      const int decal = mailInitial->DecalNumNoeud(m);
      for (int k = 1; k <= lesMail->Nombre_element(m); ++k)
      {
        const int code = tab_egmsh(i)(k);
        if (!CodeLegacy(code)) continue;
        const Tableau<Noeud*>& tn = lesMail->Element_LesMaille(m, k).Tab_noeud_const();
        // ordre(j) is the local number, in the program's numbering, of the j-th node Gmsh expects.
        // The loops run over the size of this table and not over tn, so additional nodes of the
        // element are left out.
        const Tableau<int>& ordre = t_GmshKor(code);
        const int nbn = ordre.Taille();
        *sort << "\n" << codes.scal(code) << "(";
        // Coordinates and values are two separate lists matched by position, so both loops must go
        // through ordre in the same way. For a triangle with nodes 4, 5, 6 at increment 2, the
        // list runs from X4i2 to Z6i2 and is followed by three values.
        for (int j = 1; j <= nbn; ++j) SortieUseUneCoordonnee(incre, *sort, j == nbn, tn(ordre(j))->Num_noeud() + decal);
        for (int j = 1; j <= nbn; ++j) *sort << valeur(m, *tn(ordre(j))) << (j == nbn ? "};" : ",");
      }
    }
    *sort << "\n }; ";
  };

  // dofs at the nodes, at every output
  {
    int rang = 0;
    for (const Ddl_enum_etendu& d : glob_noeud_ddl_retenu)
    {
      // Indexed by mesh number, because one mesh may ask for the value itself and another for its
      // change since the start.
      Tableau<bool> variation(lesMail->NbMaillage(), false);
      for (int m = 1; m <= lesMail->NbMaillage() && m <= tabnoeud_type_ddl_retenu.Taille(); ++m)
      {
        auto it_f = choix_var_ddl(m).begin();
        // The two lists are parallel, the choice flag of a dof having the same rank as the dof, so
        // both iterators advance together and the walk stops at the shorter list.
        for (auto it = tabnoeud_type_ddl_retenu(m).begin();
             it != tabnoeud_type_ddl_retenu(m).end() && it_f != choix_var_ddl(m).end(); ++it, ++it_f)
          if (*it == d) variation(m) = *it_f;
      }
      const std::string nom = d.Nom_plein();
      vue_ddl(nom, nom + "_ddl_noe", t_existe_noeud_ddl, rang,
              [&](int m, const Noeud& noe) { return ValeurDdl(noe, d, variation(m)); });
      // The rank advances for each entry of the global list, chosen or not, otherwise the flags of
      // the following dofs would be read one place off.
      ++rang;
    }
  }
  // At increment 0 the output ends with the views of the dofs at the nodes; quantities of the
  // integration points start with the next increments.
  if (incre == 0) return;

  // dofs at the integration points, carried to the nodes
  {
    int rang = 0;
    for (const Ddl_enum_etendu& d : glob_elem_ddl_retenu)
    {
      const std::string nom = d.Nom_plein();
      // The value is read from the extended dof stored at the node, so it must have been
      // transferred there before this call. A node that does not carry it shows 0, which keeps one
      // value per node.
      vue_ddl(nom, nom + "_pti", t_existe_elem_ddl, rang, [&](int, const Noeud& noe)
              { return noe.Existe_ici_ddlEtendu(d) ? noe.DdlEtendue(d).ConstValeur() : 0.; });
      ++rang;
    }
  }

  // typed quantities at the integration points
  auto vues_quelconques = [&](const List_io<TypeQuelconque>& glob, const Tableau<List_io<bool>>& t_existe,
                              const std::string& suffixe)
  {
    int rang = 0;
    for (const TypeQuelconque& q : glob)
    {
      // by mesh number, one flag: whether that mesh chose q
      Tableau<List_io<bool> > indic(lesMail->NbMaillage());
      for (int m = 1; m <= lesMail->NbMaillage(); ++m)
      {
        const std::vector<bool> existe = m <= t_existe.Taille() ? Drapeaux(t_existe(m)) : std::vector<bool>();
        indic(m).push_back(rang < static_cast<int>(existe.size()) && existe[rang]);
      }
      // Advanced before the test that may skip the quantity, so that a skipped entry still uses up
      // its rank in the flags.
      ++rang;
      std::ostream* sort = FluxResultat(entreePrinc, q.EnuTypeQuelconque().NomPlein() + suffixe);
      const TypeQuelconque::Grandeur* g = q.Const_Grandeur_pointee();
      if (sort == nullptr || g == nullptr) continue;
      // Structure and type are read from the entry of the global list and decide how many views
      // are made. The values themselves come later from the nodes.
      const EnumType2Niveau structure = g->Type_structure_grandeurAssocie();
      const EnumTypeGrandeur genre = g->Type_grandeurAssocie();
      if (structure == TYPE_SIMPLE)
        SortirUneViewTypeQuelconque_old_format(*sort, q.EnuTypeQuelconque(), structure, 0, indic, nb_mail, tab_mail,
                                               genre, lesMail, incre);
      else if (structure == TABLEAU_T &&
               (genre == SCALAIRE || genre == SCALAIRE_ENTIER || genre == SCALAIRE_DOUBLE || genre == TENSEURHH))
      {
        // A table gives one view per entry, numbered from 1. A simple value passes number 0
        // instead, which EnteteView takes as a title without an entry number.
        const int taille = TailleTableau(*g);
        for (int n = 1; n <= taille; ++n)
          SortirUneViewTypeQuelconque_old_format(*sort, q.EnuTypeQuelconque(), structure, n, indic, nb_mail,
                                                 tab_mail, genre, lesMail, incre);
      }
      else
      {
        if (structure == TABLEAU_T)
          std::cout << "\n attention : cas de sortie de grandeur tableau non implantee (mais il suffit de le demander !!) ";
        else
          std::cout << "\n attention : cas de sortie de grandeur de type secondaire " << NomType2Niveau(structure)
                    << " non implantee (mais il suffit de le demander !!) ";
        // the file is a script: the value goes in as a comment
        EnCommentaire(*sort, *g);
        std::cout << "\n EcritureAuxNoeuds_ancien_format::EcritureAuxNoeuds(... ";
      }
    }
  };
  vues_quelconques(glob_elem_evoluee_retenu, t_existe_elem_evoluee, "_evolue_pti");
  vues_quelconques(glob_elem_parti_retenu, t_existe_elem_parti, "_particulier_pti");
}

// Defines the variables X, Y and Z of all nodes of the chosen meshes for one increment. The names
// use the node number plus the mesh offset, exactly as SortieUseUneCoordonnee rebuilds them, so
// the two methods must change together. Node 7 of a mesh with offset 10 at increment 3 gives
// X17i3, Y17i3 and Z17i3.
void Isovaleurs_Gmsh::SortieDefCoordonnees_old_format(std::ostream& sort, int incre, int nb_mail,
                                                      const Tableau<int>& tab_mail, LesMaillages* lesMail) const
{
  const bool homothetie = mailInitial->Considerer_homothetie();
  for (int i = 1; i <= nb_mail; ++i)
  {
    const int m = tab_mail(i);
    const bool homo_m = homothetie && mailInitial->T_homothetie()(m);
    const int decal = mailInitial->DecalNumNoeud(m);
    const int nbn = lesMail->Nombre_noeud(m);
    for (int k = 1; k <= nbn; ++k)
    {
      const Noeud& noe = lesMail->Noeud_LesMaille(m, k);
      const int n = noe.Num_noeud() + decal;
      // a node without coordinates at t+dt shows its initial position
      Coordonnee x = noe.ExisteCoord2() ? *noe.Coord2() : noe.Coord0();
      int dim = ParaGlob::Dimension();
      if (homo_m)
      {
        // The homothety scales the initial position about orig, while the displacement is added at
        // its true size. With orig 0, factor 2, initial 3 and current 3.5 the result is 0 + 2*3 +
        // 0.5 = 6.5. Writing into x is possible because component a is read only in its own turn.
        const Coordonnee& x0 = noe.Coord0();
        const Coordonnee& orig = mailInitial->T_orig()(m);
        const Coordonnee& fact = mailInitial->T_fact_mult()(m);
        dim = x.Dimension();
        for (int a = 1; a <= dim; ++a)
          x(a) = orig(a) + fact(a) * (x0(a) - orig(a)) + (x(a) - x0(a));
      }
      // A point may have fewer components than the space dimension used for the output; the absent
      // ones are written as 0.
      auto val = [&](int a) { return a <= x.Dimension() ? x(a) : 0.; };
      sort << "\n";
      auto affecte = [&](const char* axe, int a)
      { sort << axe << n << "i" << incre << " = " << val(a) << " ; "; };
      auto nul = [&](const char* axe) { sort << axe << n << "i" << incre << " = 0 ; "; };
      // All three variables are assigned whatever the dimension, because the element lines name X,
      // Y and Z of each node.
      if (dim >= 3)
      {
        affecte("Z", 3);
        affecte("Y", 2);
        affecte("X", 1);
      }
      else if (dim == 2)
      {
        affecte("Y", 2);
        affecte("X", 1);
        nul("Z");
      }
      else
      {
        affecte("X", 1);
        nul("Y");
        nul("Z");
      }
    }
  }
}

// After the last node the separator closes the coordinate list and opens the value list, so fin
// must be true for exactly one node per element. Node 7 at increment 2 gives X7i2,Y7i2,Z7i2
// followed by a comma, or by "){" when it is the last.
void Isovaleurs_Gmsh::SortieUseUneCoordonnee(int incre, std::ostream& sort, bool fin, int num) const
{
  sort << "X" << num << "i" << incre << ",Y" << num << "i" << incre << ",Z" << num << "i" << incre
       << (fin ? "){" : ", ");
}

// Leaves the brace of the view open: the caller must close it, even when it writes no element. The
// name is filtered because it stands between quotes. For increment 4 and entry 2 the title ends
// with "incre= 4,  NB tab  2".
void Isovaleurs_Gmsh::EnteteView(std::ostream& sort, int incre, const std::string& nom, int num) const
{
  sort << "\n\n View \"" << NomPourGmsh(nom) << " incre= " << incre;
  if (num != 0) sort << ",  NB tab  " << num;
  sort << "\" { ";
}

// Writes one complete view of a typed quantity, numero being the table entry or 0 for a simple
// value. The first flag of t_indic_sortie for a mesh tells whether its elements appear. A node
// without a usable value gets zeros, so the number of values per element does not depend on the
// data.
void Isovaleurs_Gmsh::SortirUneViewTypeQuelconque_old_format(std::ostream& sort,
                                                             const TypeQuelconque_enum_etendu& enu,
                                                             EnumType2Niveau enuStructure, int numero,
                                                             const Tableau<List_io<bool> >& t_indic_sortie, int nb_mail,
                                                             const Tableau<int>& tab_mail,
                                                             EnumTypeGrandeur enugrandeur, LesMaillages* lesMail,
                                                             int incre)
{
  const std::string nom_plein = enu.NomPlein();
  EnteteView(sort, incre, nom_plein, numero);
  enum Mode { SCAL, TENS, COOR };
  Mode mode = SCAL;
  int nb_compo = 1;
  // The mode selects the letter code of the element lines, and nb_compo is the number of values
  // Gmsh reads per node for that code. Tensors count 9 in any dimension because the tensor writer
  // fills the 3x3 matrix with zeros.
  switch (enugrandeur)
  {
    case SCALAIRE: case SCALAIRE_ENTIER: case SCALAIRE_DOUBLE: mode = SCAL; nb_compo = 1; break;
    case TENSEURBB: case TENSEURHH: mode = TENS; nb_compo = 9; break;
    case COORDONNEE: case COORDONNEEB: case COORDONNEEH: mode = COOR; nb_compo = 3; break;
    default:
      std::cout << "\n ***** erreur en sortie de la grandeur quelconque " << nom_plein << " le type "
                << NomType2Niveau(enuStructure) << "n'est pas gere par gmsh, le fichier resultat "
                << " ne sera donc pas exploitable !! on continue quand meme !!";
      // an empty view keeps the script readable
      sort << "\n }; ";
      return;
  }
  const Tableau<Tableau<int>>& tab_egmsh = mailInitial->TabEgmsh();
  const Tableau<Tableau<int>>& t_GmshKor = Visualisation_Gmsh::Tab_GmshKor();
  const auto& codes = Isovaleurs_Gmsh::TabScalVecTensGmsh();
  const int nbdig = ParaGlob::NbdigdoGR();
  // The number printed identifies the case that was refused. The caller goes on with zeros, so the
  // message appears once for each node concerned.
  auto attention = [&](int num)
  {
    std::cout << "\n -" << num << "- *** attention la structure " << NomType2Niveau(enuStructure) << " pour le type "
              << NomTypeGrandeur(enugrandeur) << " n'est pas encore gere pour "
              << " la sortie gmsh le fichier resultat  ne sera donc pas exploitable !! on continue quand meme !!"
              << "\n Isovaleurs_Gmsh::SortirUneViewTypeQuelconque_old_format(...";
  };
  for (int i = 1; i <= nb_mail; ++i)
  {
    const int m = tab_mail(i);
    if (!(m <= t_indic_sortie.Taille() && !t_indic_sortie(m).empty() && t_indic_sortie(m).front())) continue;
    const int decal = mailInitial->DecalNumNoeud(m);
    for (int k = 1; k <= lesMail->Nombre_element(m); ++k)
    {
      const int code = tab_egmsh(i)(k);
      if (!CodeLegacy(code)) continue;
      const Tableau<Noeud*>& tn = lesMail->Element_LesMaille(m, k).Tab_noeud_const();
      const Tableau<int>& ordre = t_GmshKor(code);
      const int nbn = ordre.Taille();
      sort << "\n" << (mode == SCAL ? codes.scal(code) : (mode == TENS ? codes.tens(code) : codes.vect(code))) << "(";
      for (int j = 1; j <= nbn; ++j) SortieUseUneCoordonnee(incre, sort, j == nbn, tn(ordre(j))->Num_noeud() + decal);
      for (int j = 1; j <= nbn; ++j)
      {
        const Noeud& noe = *tn(ordre(j));
        // Presence is tested before the quantity is fetched; a null pointer here leads to the
        // zeros below.
        const TypeQuelconque::Grandeur* gn =
            noe.Existe_ici(enu) ? noe.Grandeur_quelconque(enu).Const_Grandeur_pointee() : nullptr;
        // The structure is taken from the value held by this node, which may differ from the one
        // announced for the global quantity.
        const EnumType2Niveau struc = gn ? gn->Type_structure_grandeurAssocie() : enuStructure;
        // Set only once a value has really gone to the stream. Each branch that cannot write
        // leaves it false, and the common step below then fills the place of the value.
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
              // Composante gives 0 beyond the dimension of the point, so three numbers are written
              // for a 2D point too.
              const Coordonnee* c = struc == TYPE_SIMPLE ? CoordonneeDe(*gn, 0) : nullptr;
              if (c != nullptr)
              {
                sort << std::setprecision(nbdig) << Composante(*c, 1) << ", " << Composante(*c, 2) << ","
                     << Composante(*c, 3);
                ecrit = true;
              }
              else
                attention(2);
              break;
            }
            case TENS:
            {
              // BB and HH share the same mode, so the variance of the node's own value picks the
              // reader. Covariant tensors are handled as simple values, contravariant ones also as
              // entry numero of a table.
              const EnumTypeGrandeur variance = gn->Type_grandeurAssocie();
              if (struc == TYPE_SIMPLE && variance == TENSEURBB)
              {
                if (const TenseurBB* t = TenseurBBDe(*gn, 0))
                {
                  SortieTenseurBB_ancien_format(sort, *t);
                  ecrit = true;
                }
              }
              else if (variance == TENSEURHH && (struc == TYPE_SIMPLE || struc == TABLEAU_T))
              {
                if (const TenseurHH* t = TenseurHHDe(*gn, numero))
                {
                  SortieTenseurHH_ancien_format(sort, *t);
                  ecrit = true;
                }
              }
              else
                attention(struc == TYPE_SIMPLE ? 3 : (struc == TABLEAU_T ? 4 : 5));
              break;
            }
          }
        // Gmsh matches values to nodes by count. A three-node triangle with tensors needs 27
        // numbers, and if its second node has none, nine zeros hold that place so that the third
        // tensor stays on the third node.
        if (!ecrit)
        {
          // zeros keep the count of values of the element
          for (int c = 1; c <= nb_compo; ++c) sort << "0" << (c < nb_compo ? ", " : "");
        }
        sort << (j == nbn ? "};" : ", ");
      }
    }
  }
  sort << "\n }; ";
}

// The sign of Dimension() is dropped because EcritTenseur accepts 1 to 3 and stops the run on
// anything else. The last argument selects the comma-separated form that the script needs.
void Isovaleurs_Gmsh::SortieTenseurHH_ancien_format(std::ostream& sort, const TenseurHH& t) const
{
  EcritTenseur(sort, t, std::abs(t.Dimension()), true, "\n erreur !! Isovaleurs_Gmsh::SortieTenseurHH(..", true);
}

// In this format the result differs from the contravariant one in dimension 1 alone, where the
// single component is aligned on the full width.
void Isovaleurs_Gmsh::SortieTenseurBB_ancien_format(std::ostream& sort, const TenseurBB& t) const
{
  EcritTenseur(sort, t, std::abs(t.Dimension()), false, "\n erreur !! Isovaleurs_Gmsh::SortieTenseurBB(..", true);
}
