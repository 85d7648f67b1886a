#ifndef ELEMGEOMC0_H
#define ELEMGEOMC0_H

// Abstract reference element: for one geometry, one interpolation and one integration
// rule, everything that does not depend on the nodes of a real element (integration
// points and weights, shape functions and derivatives at the points, node positions,
// faces and edges with their own reference elements, extrapolation tables).
//
// The base constructor only sizes the tables; the concrete constructor fills them and
// ends with its own extrapolation. Afterwards the object is only read, except for the
// result buffers of Phi_point and Dphi_point.

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_interpol.h"
#include "enums/Enum_type_pt_integ.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"

class ElemGeomC0
{
 public:
  // One extrapolation method: for node r, tab(r) holds one coefficient per integration
  // point (0 for a point not used) and indir(r) the ordered list of the points used.
  class ConteneurExtrapolation
  {
   public:
    Tableau<Tableau<double> > tab;  // per node, nbi coefficients
    Tableau<Tableau<int> > indir;   // per node, the numbers of the points used
  };

  // Empty element: one empty extrapolation container, RIEN_GEOM, RIEN_INTERPOL.
  ElemGeomC0();
  // Stores the counts and kinds and sizes every table (for the concrete classes).
  ElemGeomC0(int dim, int nbi, int nbne, int nbFe, int nbSe, Enum_geom geom, Enum_interpol interpol,
             Enum_type_pt_integ type_pti);
  // Copies every table; the face and edge pointers of the copy are null, for the
  // concrete copy constructor to fill with objects of its own.
  ElemGeomC0(const ElemGeomC0& a);
  ElemGeomC0& operator=(const ElemGeomC0&) = delete;
  // Releases the tables, never the face and edge objects.
  virtual ~ElemGeomC0();

  // ---- virtual operations ----
  // New copy of this element on the heap, owned by the caller; pt is not read.
  virtual ElemGeomC0* newElemGeomC0(ElemGeomC0* pt) = 0;
  // Shape functions at the local point M; the reference stays valid until the next call.
  virtual const Vecteur& Phi_point(const Coordonnee& M) = 0;
  // Derivatives (Dimension rows by Nbne columns) at M; valid until the next call.
  virtual const Mat_pleine& Dphi_point(const Coordonnee& M) = 0;
  // True when M lies in the reference element, boundary included.
  virtual bool Interieur(const Coordonnee& M) = 0;
  // Where the half-line from the centre through M leaves the element (M itself at the centre).
  virtual Coordonnee Maxi_Coor_dans_directionGM(const Coordonnee& M);

  // ---- accessors (references valid for the life of the element) ----
  int Dimension() const { return dimension; }
  int Nbi() const { return tabPhi.Taille(); }
  int Nbne() const { return nbne; }
  int NbFe() const { return NBFE; }
  int NbSe() const { return NBSE; }
  Enum_geom TypeGeometrie() const { return id_geom; }
  Enum_interpol TypeInterpolation() const { return id_interpol; }
  const Coordonnee& CoorPtInteg(int i) const { return ptInteg(i); }
  double Wi(int i) const { return WI(i); }
  const Vecteur& TaWi() const { return WI; }
  const Vecteur& Phi(int i) const { return tabPhi(i); }
  const Tableau<Vecteur>& TaPhi() const { return tabPhi; }
  // Writable: some elements adjust the derivatives at a point.
  Mat_pleine& Dphi(int i) { return tabDphi(i); }
  const Tableau<Mat_pleine>& TaDphi() const { return tabDphi; }
  const Tableau<Coordonnee>& PtelemRef() const { return ptelem; }
  const Tableau<Tableau<int> >& Nonf() const { return NONF; }
  const Tableau<Tableau<int> >& NonS() const { return NONS; }
  const Tableau<int>& InvConnec() const { return INVCONNEC; }
  const Tableau<int>& Ind() const { return IND; }
  const Tableau<Tableau<Tableau<int> > >& Trian_lin() const { return trian_lin; }
  // Reference element of face i / edge i: owned by the concrete element (or the element
  // itself), valid for its life.
  ElemGeomC0* ElemFace(int i) const { return face(i); }
  ElemGeomC0* ElemSeg(int i) const { return seg(i); }
  // Extrapolation method n.
  const ConteneurExtrapolation& ExtrapolationNoeud(int n) const { return tab_extrapol(n); }

  // ---- generic extrapolation support ----
  // Natural and dual bases of 2, 3 or 4 integration points (cas 1 with 4: a tetrahedron);
  // false, with a warning, for degenerate points (dual then left as it was).
  bool Bases_naturel_duales(const Tableau<int>& points, Tableau<Coordonnee>& natural,
                            Tableau<Coordonnee>& dual, int cas) const;
  // Local coordinates theta of M in a simplex (origin, dual basis) and the linear
  // interpolation coefficients phi of its points.
  static void Coor_phi(const Coordonnee& origin, const Tableau<Coordonnee>& dual, const Coordonnee& M,
                       Vecteur& phi, Coordonnee& theta);

 protected:
  int dimension;                                  // dimension of the reference space
  int nbne;                                       // number of nodes
  int NBFE;                                       // number of faces
  int NBSE;                                       // number of edges
  Tableau<Tableau<int> > NONF;                    // local node numbers of each face
  Tableau<Tableau<int> > NONS;                    // local node numbers of each edge
  Tableau<int> INVCONNEC;                         // orientation-reversing renumbering
  Tableau<int> IND;                               // sizes of the node groups
  Tableau<ConteneurExtrapolation> tab_extrapol;   // extrapolation methods
  Tableau<Coordonnee> ptelem;                     // node positions
  Tableau<Coordonnee> ptInteg;                    // integration point positions
  Tableau<Vecteur> tabPhi;                        // shape values at each point
  Tableau<Mat_pleine> tabDphi;                    // derivatives at each point
  Vecteur WI;                                     // weights
  Tableau<ElemGeomC0*> face;                      // face elements (not owned by the base)
  Tableau<ElemGeomC0*> seg;                       // edge elements (not owned by the base)
  Enum_geom id_geom;                              // geometry
  Enum_interpol id_interpol;                      // interpolation
  Enum_type_pt_integ type_pti;                    // kind of integration points
  Tableau<Tableau<Tableau<int> > > trian_lin;     // linear triangles of each face

  // ---- helpers of the concrete extrapolations (method n, node r) ----
  // Sizes the node's coefficients to nbi zeros and its list to the k given points.
  void Extrapol_liste(int n, int r, const Tableau<int>& points);
  // C(p): copy of one point.
  void Extrapol_copie(int n, int r, int p);
  // M(p1..pk): plain mean of the given points.
  void Extrapol_moyenne(int n, int r, const Tableau<int>& points);
  // Linear extrapolation from a simplex of 2, 3 or 4 points (barycentric weights of
  // the node; the middle of the pair is the origin for 2 points).
  void Extrapol_simplexe(int n, int r, const Tableau<int>& points);
  // Local coordinate of the node along the pair (a, b), -1 at a and +1 at b.
  double Coordonnee_paire(int a, int b, const Coordonnee& X) const;
  // Adds extrapolation methods up to n, each sized nbne x nbi zeros with empty lists.
  void Ajout_methodes_extrapol(int n);
  // Fills the face triangles from the face element's own cutting through Nonf.
  void Trian_lin_par_faces();
};

#endif
