// Statistics over node references: declaration of the requests and their recomputation
// (sum, mean, extremes and where they occur), published as global quantities.
//
// Vector of an extended degree of freedom (10 slots): sum, mean, maximum, minimum,
// largest and smallest magnitude (signed), then the node numbers of slots 3 to 6.
// Vector of a function of c components (6c + 4 slots): per component sum, mean, maximum,
// minimum, node of the maximum, node of the minimum; then the maximum and minimum of the
// norm of the result and their nodes. During the scan each mean slot counts the nodes.

#include "mesh/LesMaillages.h"

#include <cmath>
#include <iostream>
#include <string>

#include "blocks/Bloc.h"
#include "blocks/BlocDdlLim.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Ddl_etendu.h"
#include "enums/Enum_ddl.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "mesh/LesMaillages_requetes.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceNE.h"
#include "quantities/Grandeur_geometrie.h"

namespace {

// The words of one kind of statistics.
struct GenreStatistique
{
  const char* prefixe;
  EnumTypeQuelconque base;
  const char* ligne_noeuds;
  const char* ligne_cas_1;
  const char* ligne_cas_2;
  const char* entete;       // lead-in of the publication failures
  const char* absente;      // end of the warning for a quantity a node lacks (French)
  const char* absente_en;   // the same in English
};

const GenreStatistique& GenreStat(bool et_temps)
{
  static const GenreStatistique simple{
      "statistique_",
      STATISTIQUE,
      " ne concerne pas des Noeuds ",
      " \n cas des donnees relatives aux statistiques ",
      " \n cas des donnees relatives aux statistiques sur ref de noeuds ",
      "\n *** pb dans le transfert d'une statistique  !! ",
      " n'est pas disponible pour statistique, on met 0 a la place",
      " is not available for statistic, the value will be 0 "};
  static const GenreStatistique cumul{
      "statistique_temps_",
      STATISTIQUE_ET_TEMPS,
      " ne concerne pas des noeuds ",
      " \n cas des donnees relatives aux statistiques de ref de noeuds avec cumul en temps ",
      " \n cas des données relatives aux statistiques sur des ref de noeuds avec cumul en temps ",
      "\n *** pb dans le transfert d'une statistique cumulee !! ",
      " n'est pas disponible pour statistique cumulee, on met 0 a la place",
      " is not available for statistic cumuled, the value will be 0 "};
  return et_temps ? cumul : simple;
}

// The typed quantity of a statistic named nom, a vector of taille slots (function f, may
// be null).
TypeQuelconque QuantiteStatistique(EnumTypeQuelconque base, const std::string& nom, int taille, Fonction_nD* f)
{
  const TypeQuelconque_enum_etendu id =
      TypeQuelconque_enum_etendu::Ajout_un_TypeQuelconque_enum_etendu(base, nom, VECTEUR);
  return TypeQuelconque(id, X1, Grandeur_Vecteur_Nommer(nom, taille, f));
}

// For the names of a coordinate at t ("X1_t".."X3_t"): its number; of an initial
// coordinate ("X1_t0".."X3_t0"): minus its number; 0 for any other quantity.
int Coordonnee_de(const Ddl_enum_etendu& d)
{
  if (d.Nom_vide())
    return 0;
  const std::string nom = d.Nom();
  for (int k = 1; k <= 3; ++k)
  {
    const std::string xk = "X" + std::to_string(k);
    if (nom == xk + "_t")
      return k;
    if (nom == xk + "_t0")
      return -k;
  }
  return 0;
}

// Value at the node of the extended degree of freedom d (coord: Coordonnee_de(d)); false
// (and 0) when the node lacks it.
bool ValeurAuNoeud(const Noeud& noe, const Ddl_enum_etendu& d, int coord, double& x)
{
  x = 0.;
  if (coord > 0)
  {
    if (!noe.ExisteCoord1() || coord > noe.Dimension())
      return false;
    x = noe.Coord1(coord);
    return true;
  }
  if (coord < 0)
  {
    if (!noe.ExisteCoord0() || -coord > noe.Dimension())
      return false;
    x = noe.Coord0()(-coord);
    return true;
  }
  if (d.Nom_vide())
  {
    const Enum_ddl e = d.Enum();
    if (!noe.Existe_ici(e))
    {
      // a displacement at a node that carries positions: its position less the initial one
      if (PremierDdlFamille(e) != UX || !noe.ExisteCoord0())
        return false;
      const Enum_ddl xi = UxyzXi(e);
      const int k = static_cast<int>(xi) - static_cast<int>(X1) + 1;
      if (!noe.Existe_ici(xi) || k > noe.Coord0().Dimension())
        return false;
      x = noe.Ddl_noeud_tdt(xi).Valeur() - noe.Coord0()(k);
      return true;
    }
    x = noe.Ddl_noeud_tdt(e).Valeur();
    return true;
  }
  if (!noe.Existe_ici_ddlEtendu(d))
    return false;
  x = noe.DdlEtendue(d).ConstValeur();
  return true;
}

// Adds the value x of node numero to the six statistic slots from j + 1 (sum, count,
// maximum, minimum) and their node slots jn + 1, jn + 2.
inline void Cumule(Vecteur& v, int j, int jn, double x, double numero)
{
  v(j + 1) += x;
  v(j + 2) += 1.;
  if (x > v(j + 3))
  {
    v(j + 3) = x;
    v(jn + 1) = numero;
  }
  if (v(j + 4) > x)
  {
    v(j + 4) = x;
    v(jn + 2) = numero;
  }
}

}  // namespace

void LesMaillages::Declare_statistiques(const Tableau<BlocDdlLim<BlocGen_3_0> >& requetes, bool et_temps,
                                        LesFonctions_nD* lesFonctionsnD)
{
  const GenreStatistique& genre = GenreStat(et_temps);
  Tableau<TypeQuelconque>& courants = et_temps ? statistique_t_typeQuel : statistique_typeQuel;
  Tableau<TypeQuelconque>& a_t = et_temps ? statistique_t_typeQuel_t : statistique_typeQuel_t;
  Tableau<const Reference*>& refs = et_temps ? ref_statistique_t : ref_statistique;
  Tableau<Ddl_enum_etendu>& ddls = et_temps ? pour_statistique_t_de_ddl : pour_statistique_de_ddl;
  const int n = requetes.Taille();
  courants.Change_taille(n);
  a_t.Change_taille(n);
  refs.Change_taille(n);
  ddls.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    const BlocDdlLim<BlocGen_3_0>& requete = requetes(i);
    const std::string nom = lesmaillages::NomRequete(genre.prefixe, requete, nbMaillageTotal, genre.ligne_cas_2);
    const Reference& ref = lesRef->Trouve(requete.Nom(1), requete.NomMaillage());
    KV_VERIF(ref.Indic() == 1, "\n erreur la reference " << ref.Nom() << genre.ligne_noeuds << genre.ligne_cas_1
                                                         << "\n LesMaillages::Completer( .... ");
    // An empty reference would publish a mean of 0/0.
    KV_VERIF(static_cast<const ReferenceNE&>(ref).Taille() != 0,
             "\n erreur la reference " << ref.Nom() << " est vide, aucune statistique n'est possible "
                                       << genre.ligne_cas_1 << "\n LesMaillages::Completer( .... ");
    refs(i) = &ref;
    int taille = 10;
    Fonction_nD* f = nullptr;
    if (requete.Nom(2) == "un_ddl_etendu_")
      ddls(i) = Ddl_enum_etendu(requete.Nom(3));
    else
    {
      KV_VERIF(lesFonctionsnD != nullptr, "\n erreur aucune fonction nD n'est disponible pour la statistique "
                                              << nom << genre.ligne_cas_1 << "\n LesMaillages::Completer( .... ");
      f = lesFonctionsnD->Trouve(requete.Nom(3));
      taille = 6 * f->NbComposante() + 4;
    }
    lesmaillages::RangeEtPublie(*paraGlob, courants(i), QuantiteStatistique(genre.base, nom, taille, f), nom);
    lesmaillages::RangeEtPublie(*paraGlob, a_t(i), QuantiteStatistique(genre.base, nom + "__t_", taille, f),
                                nom + "__t_");
  }
}

void LesMaillages::CalStatistique()
{
  for (int g = 0; g < 2; ++g)
  {
    const bool et_temps = (g == 1);
    const GenreStatistique& genre = GenreStat(et_temps);
    Tableau<TypeQuelconque>& courants = et_temps ? statistique_t_typeQuel : statistique_typeQuel;
    const Tableau<TypeQuelconque>& a_t = et_temps ? statistique_t_typeQuel_t : statistique_typeQuel_t;
    const Tableau<const Reference*>& refs = et_temps ? ref_statistique_t : ref_statistique;
    const Tableau<Ddl_enum_etendu>& ddls = et_temps ? pour_statistique_t_de_ddl : pour_statistique_de_ddl;
    for (int i = 1; i <= courants.Taille(); ++i)
    {
      if (refs(i) == nullptr)
        continue;  // read from a restart: kept as read
      const ReferenceNE& ref = static_cast<const ReferenceNE&>(*refs(i));
      Grandeur_Vecteur_Nommer& g_vec = dynamic_cast<Grandeur_Vecteur_Nommer&>(*courants(i).Grandeur_pointee());
      Vecteur& v = g_vec.ConteneurVecteur();
      Fonction_nD* f = g_vec.Fct();
      v.Zero();
      if (f == nullptr)
      {
        v(4) = v(6) = ConstMath::tresgrand;
        const Ddl_enum_etendu& d = ddls(i);
        const int coord = Coordonnee_de(d);
        for (int k = 1; k <= ref.Taille(); ++k)
        {
          const Noeud& noe = Noeud_LesMaille(ref.Nbmaille(), ref.Numero(k));
          double x = 0.;
          if (!ValeurAuNoeud(noe, d, coord, x) && ParaGlob::NiveauImpression() > 3)
          {
            if (ParaGlob::Francais())
              std::cout << "\n attention la grandeur " << d.Nom_plein() << genre.absente;
            else
              std::cout << "\n Warning the quantity  " << d.Nom_plein() << genre.absente_en;
          }
          const double numero = noe.Num_noeud();
          Cumule(v, 0, 6, x, numero);
          if (std::fabs(x) > std::fabs(v(5)))
          {
            v(5) = x;
            v(9) = numero;
          }
          if (std::fabs(v(6)) > std::fabs(x))
          {
            v(6) = x;
            v(10) = numero;
          }
        }
        v(2) = v(1) / v(2);
        if (et_temps)
        {
          const TypeQuelconque::Grandeur& vt = *a_t(i).Const_Grandeur_pointee();
          for (int s = 1; s <= 6; ++s) v(s) += vt.GrandeurNumOrdre(s);
        }
      }
      else
      {
        const int c = (v.Taille() - 4) / 6;
        for (int m = 1; m <= c; ++m) v(6 * (m - 1) + 4) = ConstMath::tresgrand;
        v(6 * c + 2) = ConstMath::tresgrand;
        for (int k = 1; k <= ref.Taille(); ++k)
        {
          const Noeud& noe = Noeud_LesMaille(ref.Nbmaille(), ref.Numero(k));
          Tableau<double> valeurs = noe.Valeur_multi_et_Tensorielle(f->Li_enu_etendu_scalaire(), f->Li_equi_Quel_evolue());
          const Tableau<double>& r =
              *f->Valeur_FnD_Evoluee(&valeurs, &f->Li_enu_etendu_scalaire(), &f->Li_equi_Quel_evolue());
          KV_VERIF(r.Taille() == c, "\n erreur la fonction " << f->NomFonction() << " rend " << r.Taille()
                                                              << " valeurs au lieu de " << c
                                                              << "\n LesMaillages::CalStatistique()");
          const double numero = noe.Num_noeud();
          double s = 0.;
          for (int m = 1; m <= c; ++m)
          {
            const int j = 6 * (m - 1);
            Cumule(v, j, j + 4, r(m), numero);
            s += r(m) * r(m);
          }
          const double norme = std::sqrt(s);
          const int kn = 6 * c;
          if (norme > v(kn + 1))
          {
            v(kn + 1) = norme;
            v(kn + 3) = numero;
          }
          if (v(kn + 2) > norme)
          {
            v(kn + 2) = norme;
            v(kn + 4) = numero;
          }
        }
        for (int m = 1; m <= c; ++m)
        {
          const int j = 6 * (m - 1);
          v(j + 2) = v(j + 1) / v(j + 2);
        }
        if (et_temps)
        {
          const TypeQuelconque::Grandeur& vt = *a_t(i).Const_Grandeur_pointee();
          for (int m = 1; m <= c; ++m)
            for (int s = 1; s <= 4; ++s) v(6 * (m - 1) + s) += vt.GrandeurNumOrdre(6 * (m - 1) + s);
          v(6 * c + 1) += vt.GrandeurNumOrdre(6 * c + 1);
          v(6 * c + 2) += vt.GrandeurNumOrdre(6 * c + 2);
        }
      }
      TypeQuelconque& publiee =
          lesmaillages::GrandeurPubliee(*paraGlob, courants(i), genre.entete, "\n LesMaillages::CalStatistique()");
      *publiee.Grandeur_pointee() = g_vec;
    }
  }
}
